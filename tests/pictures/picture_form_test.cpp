// Reads the markers of each committed picture and checks the file form: baseline JFIF at
// 100 dpi, 800 x 700 YCbCr 4:2:0, the standard Huffman tables, one scan and nothing else.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// One component of the frame header: its identifier and its horizontal and vertical sampling
// factors, read from the high and low halves of one byte.
struct Component {
  int id = 0;
  int h = 0;
  int v = 0;
};

// What the marker segments of one file say.
struct Markers {
  bool starts_with_soi = false;
  bool ends_with_eoi = false;
  std::vector<Bytes> app0;                     // payloads of every APP0
  int other_app = 0;                           // APP1 ... APP15
  int com = 0;
  int dri = 0;
  int sos = 0;
  std::vector<int> frame_markers;              // SOF0 ... SOF15 seen
  // Precision and size come from the last frame header read; in the segment, height comes before
  // width.
  int precision = 0;
  int width = 0;
  int height = 0;
  std::vector<Component> components;
  std::vector<int> quant_tables;               // Pq << 4 | Tq of each table
  std::vector<std::array<int, 17>> huffman;    // Tc << 4 | Th, then the 16 code counts
  Bytes scan_header;                           // payload of the (last) SOS
  std::string error;
};

// Big-endian 16-bit value from the bytes at at and at + 1; callers make sure both exist.
int be16(const Bytes& b, std::size_t at) { return b[at] << 8 | b[at + 1]; }

// Reads segments from byte 2 on, whether or not the file starts with SOI. Each segment is 0xFF, a
// marker byte, a 16-bit length that counts itself, then the payload. Reading stops at EOI, at the
// first bad byte or length, or with "no EOI" when the bytes run out.
Markers read_markers(const Bytes& file) {
  Markers m;
  m.starts_with_soi = file.size() >= 2 && file[0] == 0xFF && file[1] == 0xD8;
  std::size_t at = 2;
  while (at + 2 <= file.size()) {
    if (file[at] != 0xFF) {
      m.error = "no marker at byte " + std::to_string(at);
      return m;
    }
    const int marker = file[at + 1];
    if (marker == 0xD9) {
      m.ends_with_eoi = at + 2 == file.size();
      return m;
    }
    // A length of 16 at offset 2 gives a payload of bytes 6 to 17, and the next marker at 20; a
    // length under 2 would leave a negative payload.
    const int length = at + 4 <= file.size() ? be16(file, at + 2) : 0;
    if (length < 2 || at + 2 + length > file.size()) {
      m.error = "bad segment length at byte " + std::to_string(at);
      return m;
    }
    const Bytes payload(file.begin() + at + 4, file.begin() + at + 2 + length);
    at += 2 + length;
    if (marker == 0xE0) {
      m.app0.push_back(payload);
    } else if (marker > 0xE0 && marker <= 0xEF) {
      ++m.other_app;
    } else if (marker == 0xFE) {
      ++m.com;
    } else if (marker == 0xDD) {
      ++m.dri;
    } else if (marker == 0xDB) {
      // Each quantisation table is one Pq/Tq byte followed by 64 entries, or 128 when Pq is
      // nonzero. Two 8-bit tables in one segment therefore start at 0 and 65.
      for (std::size_t p = 0; p < payload.size(); p += 1 + ((payload[p] >> 4) ? 128 : 64)) {
        m.quant_tables.push_back(payload[p]);
      }
    } else if (marker == 0xC4) {
      std::size_t p = 0;
      // Each Huffman table is a class/id byte and 16 code counts, kept as table. As many symbol
      // values as the counts sum to follow, and these are skipped.
      while (p + 17 <= payload.size()) {
        std::array<int, 17> table{};
        int values = 0;
        for (int i = 0; i < 17; ++i) {
          table[i] = payload[p + i];
          values += i > 0 ? table[i] : 0;
        }
        m.huffman.push_back(table);
        p += 17 + values;
      }
    } else if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
               marker != 0xCC) {
      // Frame markers are 0xC0 to 0xCF except 0xC4 (DHT), 0xC8 and 0xCC. Each one seen is listed,
      // so a second frame or a non-baseline one shows up.
      m.frame_markers.push_back(marker);
      m.precision = payload[0];
      m.height = be16(payload, 1);
      m.width = be16(payload, 3);
      for (int c = 0; c < payload[5]; ++c) {
        m.components.push_back({payload[6 + 3 * c], payload[7 + 3 * c] >> 4, payload[7 + 3 * c] & 15});
      }
    } else if (marker == 0xDA) {
      ++m.sos;
      m.scan_header = payload;
      // Entropy-coded data runs to the next marker that is neither a stuffed 0xFF00 nor RSTn.
      while (at + 1 < file.size() &&
             !(file[at] == 0xFF && file[at + 1] != 0x00 && (file[at + 1] < 0xD0 || file[at + 1] > 0xD7))) {
        // Leaves at on the 0xFF of the next real marker, for the outer loop. If the file ends
        // inside the scan, that loop ends and the result is "no EOI".
        ++at;
      }
    }
  }
  m.error = "no EOI";
  return m;
}

// Code counts per length of the four tables of the JPEG standard's Annex K.
constexpr std::array<int, 16> kDcLuminance{0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
// Index i holds the number of codes i + 1 bits long, as stored after the class/id byte.
constexpr std::array<int, 16> kAcLuminance{0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7D};
constexpr std::array<int, 16> kDcChrominance{0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
constexpr std::array<int, 16> kAcChrominance{0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77};

// Requires exactly one table with this class/id byte (high half 0 for DC, 1 for AC; low half the
// id). Only its counts are compared, not its symbol values.
void expect_huffman_table(const Markers& m, int class_and_id, const std::array<int, 16>& counts) {
  int found = 0;
  for (const auto& table : m.huffman) {
    if (table[0] == class_and_id) {
      ++found;
      EXPECT_TRUE(std::equal(counts.begin(), counts.end(), table.begin() + 1))
          << "Huffman table " << std::hex << class_and_id << " is not the standard one";
    }
  }
  EXPECT_EQ(found, 1) << "Huffman table " << std::hex << class_and_id;
}

void expect_jfif_header(const Markers& m) {
  ASSERT_EQ(m.app0.size(), 1u);
  // Identifier with its closing zero, two version bytes, units, 16-bit X and Y density, then
  // thumbnail width and height.
  const Bytes expected{'J', 'F', 'I', 'F', 0, 1, 1, 1, 0, 100, 0, 100, 0, 0};
  EXPECT_EQ(m.app0[0], expected)
      << "want JFIF 1.01, density 100 x 100 dots per inch, no thumbnail";
}

void expect_frame_header(const Markers& m) {
  EXPECT_EQ(m.frame_markers, std::vector<int>{0xC0}) << "want one baseline frame (SOF0)";
  EXPECT_EQ(m.precision, 8);
  EXPECT_EQ(m.width, 800);
  EXPECT_EQ(m.height, 700);
  ASSERT_EQ(m.components.size(), 3u);
  const Component expected[3] = {{1, 2, 2}, {2, 1, 1}, {3, 1, 1}};
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(m.components[c].id, expected[c].id) << "component " << c;
    EXPECT_EQ(m.components[c].h, expected[c].h) << "component " << c;
    EXPECT_EQ(m.components[c].v, expected[c].v) << "component " << c;
  }
}

void expect_single_baseline_scan(const Markers& m) {
  EXPECT_EQ(m.sos, 1);
  // Three components, then spectral selection 0..63 and no successive approximation.
  ASSERT_EQ(m.scan_header.size(), 10u);
  // Byte 0 is the component count. Bytes 1 to 6 pair each component with its tables, which go
  // unchecked. Bytes 7 to 9 are Ss, Se and Ah/Al.
  EXPECT_EQ(m.scan_header[0], 3);
  EXPECT_EQ(m.scan_header[7], 0);
  EXPECT_EQ(m.scan_header[8], 63);
  EXPECT_EQ(m.scan_header[9], 0);
}

// A missing or unreadable file gives an empty vector, which the test asserts against.
Bytes read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class PictureForm : public testing::TestWithParam<int> {};

TEST_P(PictureForm, IsBaselineJfifWithStandardTablesAndNothingElse) {
  char name[32];
  // Frame 7 reads /frame07.jpg under the directory that PICTURES_DIR names.
  std::snprintf(name, sizeof name, "/frame%02d.jpg", GetParam());
  const Bytes file = read_file(std::string(PICTURES_DIR) + name);
  ASSERT_FALSE(file.empty()) << name;
  const Markers m = read_markers(file);
  ASSERT_TRUE(m.error.empty()) << m.error;
  EXPECT_TRUE(m.starts_with_soi);
  EXPECT_TRUE(m.ends_with_eoi);
  expect_jfif_header(m);
  expect_frame_header(m);
  expect_single_baseline_scan(m);
  EXPECT_EQ(m.quant_tables, (std::vector<int>{0x00, 0x01})) << "want two 8-bit tables";
  // Four in all, so together with the checks below no extra table can hide.
  ASSERT_EQ(m.huffman.size(), 4u);
  expect_huffman_table(m, 0x00, kDcLuminance);
  expect_huffman_table(m, 0x10, kAcLuminance);
  expect_huffman_table(m, 0x01, kDcChrominance);
  expect_huffman_table(m, 0x11, kAcChrominance);
  EXPECT_EQ(m.dri, 0) << "want no restart interval";
  EXPECT_EQ(m.com, 0) << "want no comment";
  EXPECT_EQ(m.other_app, 0) << "want no APP segment but the JFIF one";
}

// Frames 0 to 23, with test names frame0 to frame23, lacking the file names' zero padding.
INSTANTIATE_TEST_SUITE_P(EveryFrame, PictureForm, testing::Range(0, 24),
                         [](const testing::TestParamInfo<int>& info) {
                           return "frame" + std::to_string(info.param);
                         });

}  // namespace
