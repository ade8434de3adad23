// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three raster operations against memcpy of the same bytes and SDL2's software
// blitter (plain, and with a colour key), on a sprite-sized and a scene-sized block.
// Two layouts: surfaces the size of the block (the same bytes that memcpy copies), and a
// block-sized picture drawn onto a 1024 x 768 stage, as the sprite engine does. After the
// table it prints the throughput ratios of one run (medians with --benchmark_repetitions).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "formats/surface.h"
#include "goal_report.h"

namespace {

struct Block {
  int w, h;
  bool onStage;  // destination a 1024 x 768 stage, else a surface of the block's size
  int DstWidth() const { return onStage ? 1024 : w; }
  int DstHeight() const { return onStage ? 768 : h; }
  int DstX() const { return onStage ? 317 : 0; }
  int DstY() const { return onStage ? 211 : 0; }
};

// Both surfaces of a blit, and SDL surfaces over the same pixels.
struct Scene {
  pv::Surface dst, src;
  SDL_Surface* sdlDst;
  SDL_Surface* sdlSrc;

  explicit Scene(Block b)
      : dst(b.DstWidth(), b.DstHeight(), pv::Rgb(10, 200, 30)),
        src(b.w, b.h, pv::Rgb(255, 0, 255)),
        sdlDst(Wrap(dst)),
        sdlSrc(Wrap(src)) {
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
  Scene scene(b);
  for (auto _ : state) {
    benchmark::DoNotOptimize(pv::Blit(scene.dst, b.DstX(), b.DstY(), b.w, b.h, scene.src, 0, 0, op));
    benchmark::ClobberMemory();
  }
  SetBytes(state, b);
}

// The sprite's draw: mask ANDed and picture ORed in one pass.
void Masked(benchmark::State& state, Block b) {
  Scene scene(b);
  const pv::Surface mask(b.w, b.h, pv::Rgb(0, 255, 0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(pv::BlitMasked(scene.dst, b.DstX(), b.DstY(), b.w, b.h, mask, scene.src, 0, 0));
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

// The same rows of the same surfaces, one memcpy per row.
void MemcpyRows(benchmark::State& state, Block b) {
  Scene scene(b);
  for (auto _ : state) {
    for (int r = 0; r < b.h; ++r) {
      std::memcpy(scene.dst.Row(b.DstY() + r) + b.DstX(), scene.src.Row(r), sizeof(pv::Pixel) * b.w);
    }
    benchmark::ClobberMemory();
  }
  SetBytes(state, b);
}

void SdlBlit(benchmark::State& state, bool colourKey, Block b) {
  Scene scene(b);
  if (colourKey) SDL_SetColorKey(scene.sdlSrc, SDL_TRUE, 0);
  for (auto _ : state) {
    SDL_Rect from{0, 0, b.w, b.h};
    SDL_Rect to{b.DstX(), b.DstY(), b.w, b.h};
    benchmark::DoNotOptimize(SDL_BlitSurface(scene.sdlSrc, &from, scene.sdlDst, &to));
    benchmark::ClobberMemory();
  }
  SetBytes(state, b);
}

const Block kBlocks[] = {{100, 100, false}, {700, 550, false}, {100, 100, true}, {700, 550, true}};

std::string Suffix(Block b) {
  return "/" + std::to_string(b.w) + "x" + std::to_string(b.h) + (b.onStage ? "/on_stage" : "");
}

void RegisterAll() {
  for (Block b : kBlocks) {
    const std::string s = Suffix(b);
    benchmark::RegisterBenchmark(("Memcpy" + s).c_str(), Memcpy, b);
    benchmark::RegisterBenchmark(("MemcpyRows" + s).c_str(), MemcpyRows, b);
    benchmark::RegisterBenchmark(("SdlBlit" + s).c_str(), SdlBlit, false, b);
    benchmark::RegisterBenchmark(("SdlBlitColourKey" + s).c_str(), SdlBlit, true, b);
    benchmark::RegisterBenchmark(("Copy" + s).c_str(), RasterOp, pv::RasterOp::Copy, b);
    benchmark::RegisterBenchmark(("And" + s).c_str(), RasterOp, pv::RasterOp::And, b);
    benchmark::RegisterBenchmark(("Paint" + s).c_str(), RasterOp, pv::RasterOp::Paint, b);
    benchmark::RegisterBenchmark(("Masked" + s).c_str(), Masked, b);
  }
}

// Remembers each benchmark's throughput for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> bytesPerSecond;
  std::set<std::string> medians;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With --benchmark_repetitions the median stands for the benchmark.
      const auto it = run.counters.find("bytes_per_second");
      if (it == run.counters.end()) continue;
      if (run.aggregate_name == "median") {
        bytesPerSecond[run.run_name.str()] = it->second;
      } else if (run.aggregate_name.empty() && !medians.contains(run.run_name.str())) {
        bytesPerSecond[run.run_name.str()] = it->second;
      }
      if (run.aggregate_name == "median") medians.insert(run.run_name.str());
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

void PrintRatios(const RatioReporter& r) {
  std::printf("\nThroughput ratios (goal: Copy >= 0.8 x memcpy; And, Paint >= 1.0 x SDL plain blit;\n"
              "And >= 0.9 x memcpy-rows on the stage; the one-pass masked draw, which reads two blocks, for comparison)\n"
              "memcpy: one call over the block's bytes; memcpy-rows: the block's rows in place\n");
  for (Block b : kBlocks) {
    const std::string s = Suffix(b);
    auto at = [&](const std::string& name) {
      const auto it = r.bytesPerSecond.find(name + s);
      return it == r.bytesPerSecond.end() ? 0.0 : it->second;
    };
    const double memcpyRate = at("Memcpy"), sdl = at("SdlBlit"), sdlKey = at("SdlBlitColourKey");
    if (memcpyRate <= 0 || sdl <= 0 || sdlKey <= 0) continue;
    std::printf("%-17s Copy/memcpy %.2f   Copy/memcpy-rows %.2f   And/SDL %.2f   Paint/SDL %.2f   "
                "And/SDL-key %.2f   Paint/SDL-key %.2f   And/memcpy-rows %.2f   Masked/memcpy-rows %.2f\n",
                s.c_str() + 1, at("Copy") / memcpyRate, at("Copy") / at("MemcpyRows"), at("And") / sdl,
                at("Paint") / sdl, at("And") / sdlKey, at("Paint") / sdlKey, at("And") / at("MemcpyRows"),
                at("Masked") / at("MemcpyRows"));
  }
}

// The goals, each on the layout it is about.
void PrintGoals(const RatioReporter& r) {
  auto rate = [&](const std::string& name) {
    const auto it = r.bytesPerSecond.find(name);
    return it == r.bytesPerSecond.end() ? 0.0 : it->second;
  };
  struct Goal {
    const char* what;
    const char* op;
    const char* yardstick;
    const char* block;
    double atLeast;
  };
  const Goal goals[] = {
      {"Copy against one memcpy, 700 x 550", "Copy", "Memcpy", "/700x550", 0.8},
      {"And against SDL's plain blit, 700 x 550 on the stage", "And", "SdlBlit", "/700x550/on_stage", 1.0},
      {"Paint against SDL's plain blit, 700 x 550 on the stage", "Paint", "SdlBlit", "/700x550/on_stage", 1.0},
      {"And against a row copy of the patch, 100 x 100 on the stage", "And", "MemcpyRows", "/100x100/on_stage", 0.9},
  };
  std::printf("\n");
  for (const Goal& g : goals) {
    const double yardstick = rate(std::string(g.yardstick) + g.block);
    if (yardstick > 0) {
      pv::bench::PrintGoal(g.what, rate(std::string(g.op) + g.block) / yardstick, g.atLeast, "x", false);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RegisterAll();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatios(reporter);
  PrintGoals(reporter);
  benchmark::Shutdown();
  return 0;
}
