// The three raster operations against memcpy of the same bytes and SDL2's software
// blitter (plain, and with a colour key), on a sprite-sized and a scene-sized block.
// After the table it prints the throughput ratios of one run.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace {

constexpr int kSurfaceWidth = 1024;
constexpr int kSurfaceHeight = 768;

struct Block {
  int w, h;
};

// Both surfaces of a blit, and SDL surfaces over the same pixels.
struct Scene {
  pv::Surface dst{kSurfaceWidth, kSurfaceHeight, pv::Rgb(10, 200, 30)};
  pv::Surface src{kSurfaceWidth, kSurfaceHeight, pv::Rgb(255, 0, 255)};
  SDL_Surface* sdlDst = Wrap(dst);
  SDL_Surface* sdlSrc = Wrap(src);

  Scene() {
    for (int y = 0; y < src.Height(); y += 2) src.Row(y)[y % src.Width()] = 0;  // some keyed pixels
    SDL_SetSurfaceBlendMode(sdlSrc, SDL_BLENDMODE_NONE);
  }
  ~Scene() {
    SDL_FreeSurface(sdlDst);
    SDL_FreeSurface(sdlSrc);
  }
  static SDL_Surface* Wrap(pv::Surface& s) {
    return SDL_CreateRGBSurfaceWithFormatFrom(s.Row(0), s.Width(), s.Height(), 32,
                                              s.Width() * 4, SDL_PIXELFORMAT_RGB888);
  }
};

void SetBytes(benchmark::State& state, Block b) {
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(b.w) * b.h * 4);
}

void RasterOp(benchmark::State& state, pv::RasterOp op, Block b) {
  Scene scene;
  for (auto _ : state) {
    benchmark::DoNotOptimize(pv::Blit(scene.dst, 17, 9, b.w, b.h, scene.src, 3, 5, op));
    benchmark::ClobberMemory();
  }
  SetBytes(state, b);
}

void Memcpy(benchmark::State& state, Block b) {
  const std::size_t bytes = static_cast<std::size_t>(b.w) * b.h * 4;
  std::vector<unsigned char> from(bytes, 1), to(bytes, 2);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::ClobberMemory();
  }
  SetBytes(state, b);
}

void SdlBlit(benchmark::State& state, bool colourKey, Block b) {
  Scene scene;
  if (colourKey) SDL_SetColorKey(scene.sdlSrc, SDL_TRUE, 0);
  for (auto _ : state) {
    SDL_Rect from{3, 5, b.w, b.h};
    SDL_Rect to{17, 9, b.w, b.h};
    benchmark::DoNotOptimize(SDL_BlitSurface(scene.sdlSrc, &from, scene.sdlDst, &to));
    benchmark::ClobberMemory();
  }
  SetBytes(state, b);
}

const Block kBlocks[] = {{100, 100}, {700, 550}};

std::string Suffix(Block b) { return "/" + std::to_string(b.w) + "x" + std::to_string(b.h); }

void RegisterAll() {
  for (Block b : kBlocks) {
    const std::string s = Suffix(b);
    benchmark::RegisterBenchmark(("Memcpy" + s).c_str(), Memcpy, b);
    benchmark::RegisterBenchmark(("SdlBlit" + s).c_str(), SdlBlit, false, b);
    benchmark::RegisterBenchmark(("SdlBlitColourKey" + s).c_str(), SdlBlit, true, b);
    benchmark::RegisterBenchmark(("Copy" + s).c_str(), RasterOp, pv::RasterOp::Copy, b);
    benchmark::RegisterBenchmark(("And" + s).c_str(), RasterOp, pv::RasterOp::And, b);
    benchmark::RegisterBenchmark(("Paint" + s).c_str(), RasterOp, pv::RasterOp::Paint, b);
  }
}

// Remembers each benchmark's throughput for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> bytesPerSecond;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const auto it = run.counters.find("bytes_per_second");
      if (it != run.counters.end() && run.aggregate_name.empty()) {
        bytesPerSecond[run.benchmark_name()] = it->second;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

void PrintRatios(const RatioReporter& r) {
  std::printf("\nThroughput ratios (goal: Copy >= 0.8 x memcpy; And, Paint >= 1.0 x SDL plain blit)\n");
  for (Block b : kBlocks) {
    const std::string s = Suffix(b);
    auto at = [&](const std::string& name) {
      const auto it = r.bytesPerSecond.find(name + s);
      return it == r.bytesPerSecond.end() ? 0.0 : it->second;
    };
    const double memcpyRate = at("Memcpy"), sdl = at("SdlBlit"), sdlKey = at("SdlBlitColourKey");
    if (memcpyRate <= 0 || sdl <= 0 || sdlKey <= 0) continue;
    std::printf("%-8s Copy/memcpy %.2f   Copy/SDL %.2f   And/SDL %.2f   Paint/SDL %.2f   "
                "And/SDL-key %.2f   Paint/SDL-key %.2f\n",
                s.c_str() + 1, at("Copy") / memcpyRate, at("Copy") / sdl, at("And") / sdl,
                at("Paint") / sdl, at("And") / sdlKey, at("Paint") / sdlKey);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RegisterAll();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatios(reporter);
  benchmark::Shutdown();
  return 0;
}
