// Build tool: turns a PNG into the raw pixels the window's icon is made of, so that the
// program sets its icon without an image reader (Qt's readers load every image plugin
// first, which would delay the window's first frame).
// Usage: IconPixels IN.png OUT.argb. Writes the image as premultiplied 32-bit ARGB words
// in this machine's byte order, row after row, with nothing else in the file.
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: IconPixels IN.png OUT.argb\n");
    return 2;
  }
  const QImage Image =
      QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (Image.isNull()) {
    std::fprintf(stderr, "IconPixels: cannot read %s\n", argv[1]);
    return 1;
  }
  QFile Out(QString::fromLocal8Bit(argv[2]));
  if (!Out.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "IconPixels: cannot write %s\n", argv[2]);
    return 1;
  }
  const qint64 RowBytes = qint64{Image.width()} * 4;
  for (int Y = 0; Y < Image.height(); ++Y) {
    if (Out.write(reinterpret_cast<const char*>(Image.constScanLine(Y)), RowBytes) != RowBytes) {
      std::fprintf(stderr, "IconPixels: cannot write %s\n", argv[2]);
      return 1;
    }
  }
  return 0;
}
