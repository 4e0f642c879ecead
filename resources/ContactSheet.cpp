#include "resources/ContactSheet.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "resources/Draw.h"
#include "resources/Encode.h"

namespace res {

namespace {

constexpr int kCell = 256;        // cell side, pixels
constexpr int kLabelHeight = 30;  // room under each picture for its name
constexpr int kColumns = 8, kRows = 6;
constexpr int kPerPage = kColumns * kRows;

struct Item {
    const Picture* picture;  // what to draw
    std::string family;      // shown with the name
};

// A grey checkerboard, so transparent parts and white pictures both show.
void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    constexpr double kSquare = 16;
    for (double yy = 0; yy < h; yy += kSquare) {
        for (double xx = 0; xx < w; xx += kSquare) {
            bool dark = (static_cast<int>(xx / kSquare) + static_cast<int>(yy / kSquare)) % 2;
            // Squares in the last column and row are cut to the area: a width of 248 holds 15 full
            // squares and one of 8 pixels.
            cairo_rectangle(cr, x + xx, y + yy, std::min(kSquare, w - xx), std::min(kSquare, h - yy));
            draw::setColor(cr, dark ? draw::hex(0xC8C8C8) : draw::hex(0xE8E8E8));
            cairo_fill(cr);
        }
    }
}

void drawCell(cairo_t* cr, const Item& item, double x, double y) {
    const Picture& p = *item.picture;
    double room = kCell - 8.0, roomH = kCell - kLabelHeight - 8.0;
    checkerboard(cr, x + 4, y + 4, room, roomH);
    cairo_surface_t* s = renderSurface(p);
    double scale = std::min({room / p.width, roomH / p.height, 1.0});
    double dw = p.width * scale, dh = p.height * scale;
    cairo_save(cr);
    cairo_translate(cr, x + 4 + (room - dw) / 2, y + 4 + (roomH - dh) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
    draw::TextStyle name;
    name.size = 13;
    name.bold = false;
    name.fillColor = draw::pal::black;
    name.maxWidth = kCell - 6;
    draw::text(cr, p.name, x + kCell / 2.0, y + kCell - kLabelHeight + 9, name);
    name.size = 11;
    name.fillColor = draw::hex(0x555555);
    draw::text(cr, item.family + "  " + std::to_string(p.width) + "x" + std::to_string(p.height), x + kCell / 2.0,
               y + kCell - 8, name);
}

bool writePage(const std::vector<Item>& items, size_t first, const std::filesystem::path& file) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kCell, kRows * kCell);
    cairo_t* cr = cairo_create(s);
    draw::setColor(cr, draw::pal::white);
    cairo_paint(cr);
    // The last page may be partly filled; its unused cells stay white.
    for (size_t i = first; i < std::min(items.size(), first + kPerPage); ++i) {
        size_t k = i - first;
        drawCell(cr, items[i], static_cast<double>(k % kColumns) * kCell, static_cast<double>(k / kColumns) * kCell);
    }
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace

int writeContactSheet(const std::vector<std::pair<std::string, Registry>>& families, const std::string& dir, int jobs) {
    std::vector<Item> items;
    for (const auto& [family, reg] : families) {
        for (const Picture& p : reg.pictures) items.push_back({&p, family});
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    size_t pages = (items.size() + kPerPage - 1) / kPerPage;
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    auto worker = [&] {
        for (size_t page = next++; page < pages; page = next++) {
            char name[32];
            std::snprintf(name, sizeof name, "page_%02zu.png", page + 1);
            if (!writePage(items, page * kPerPage, std::filesystem::path(dir) / name)) ++failures;
        }
    };
    std::vector<std::thread> pool;
    for (int i = 1; i < jobs; ++i) pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool) t.join();
    std::printf("resgen: contact sheet of %zu pictures on %zu pages in %s\n", items.size(), pages, dir.c_str());
    if (failures) std::fprintf(stderr, "resgen: error: %d contact sheet pages could not be written\n", failures.load());
    return failures ? 1 : 0;
}

}  // namespace res
