#!/usr/bin/env python3
"""Writes bench/RESULTS.md from one run of bench/run.

Usage: write_results.py BENCHMARK_JSON PROCESS_JSON_LINES MACHINE_JSON OUTPUT_MD [NOTES_MD]

BENCHMARK_JSON is Google Benchmark's --benchmark_out (with repetitions and aggregates); rows are
named "<case>/<input>/<contender>" and the project's contender is "pexora". PROCESS_JSON_LINES holds
the lines process_time printed. MACHINE_JSON describes the machine and the compilers. NOTES_MD, if it exists,
is appended as it is (the hand-written reading of the figures).
"""

import json
import os
import sys
from collections import OrderedDict

PROJECT = "pexora"
# The demo lines without a placeholder.
LITERAL_LINES = {"pexora_02", "pexora_06", "pexora_09", "pexora_12"}

METHOD = """## Method

- One binary (`pexora_bench`) holds every row; peers whose package is missing have no rows.
- Numbers: each iteration formats every value of the input set once (4096 integers, 65,536
  binary64 values, all seeded); the time per value is the iteration's time divided by the count.
  The project writes through its display form into a memory sink (a `TextSink` copying into a
  fixed buffer); peers write into a char buffer. The project's display form never uses an
  exponent, so on random bit patterns it writes far longer texts (up to 330 bytes) than peers
  that switch to scientific notation; its debug form (row `pexora_debug_form`) is shown beside it.
- Integers: the project's text is checked once, before timing, to equal `std::to_chars`' text
  for every value. `pexora_format_to` is the whole entry point per value: `format_to` of
  `"{}"_fmt` and the number into a caller's buffer.
- Demo lines: `pexora` is the typed rendering of the line's compiled string into a memory sink
  (`write(sink, "..."_fmt, values...)`), `pexora_message` the same line through its bound message
  (`write(sink, format_args(...))`), `pexora_string` and `pexora_format_to` the typed `format_to`
  into a reused std::string and into a caller's buffer. Every contender's bytes are checked once
  before timing against the line the program prints; a row that writes other bytes fails instead of being timed. The values are
  made opaque to the optimiser on every pass. `snprintf` rows use one flat format per line
  ("%g" writes 3.3 and 7.2 as the demo does; it is not a shortest form in general);
  `ostringstream` rows reuse one stream, rewound per line. The display demo's types are
  defined in the benchmark with the forms that program gives them.
- Text: the time to render the whole 4 KiB text; `fmt_debug` says "other bytes" if its escapes
  differ from the project's.
- Printing: descriptor 1 is pointed at /dev/null while timing (at a pipe for the one-time byte
  check). `printf` and `fmt_print` write to a second C stream over descriptor 1, line-buffered
  (as standard output is on a terminal), so all contenders write once per line.
- Write calls: the kernel's per-thread count of write-family system calls (`syscw` in
  /proc/thread-self/io), read before and after the timed loop. Heap allocations: calls of the
  replaceable global `operator new` (all forms), counted by replacements in the benchmark
  binary, and calls of `malloc`/`calloc`/`realloc`, counted by definitions in the benchmark
  binary that forward to the C library's own entry points (so the C library's internal
  allocations count too). Shown as "w" and "new/malloc a".
- Whole processes: `process_time` spawns each program in turn with standard output on
  /dev/null and takes the median wall time from spawn to exit; the yardsticks are plain C
  programs printing the same lines with printf. Write calls of one run come from strace.
"""


def load_medians(path):
    """{(case, input): OrderedDict(contender -> median row)} in the order of the run."""
    groups = OrderedDict()
    errors = []
    for row in json.load(open(path))["benchmarks"]:
        parts = row["run_name"].split("/")
        if len(parts) != 3:
            continue  # not a comparison row
        if row.get("error_occurred"):
            errors.append((row["run_name"], row.get("error_message", "")))
            continue
        if row.get("aggregate_name") != "median":
            continue
        case, item, contender = parts
        groups.setdefault((case, item), OrderedDict())[contender] = row
    return groups, errors


def ns_per_item(row):
    return 1e9 / row["items_per_second"]


def gb_per_s(row):
    return row["bytes_per_second"] / 1e9


def fmt_ns(ns):
    return f"{ns:.1f}" if ns < 100 else f"{ns:.0f}"


def fmt_ratio(r):
    return f"{r:.2f}x"


class Targets:
    def __init__(self):
        self.rows = []

    def add(self, name, ratio_text, met):
        self.rows.append((name, ratio_text, "met" if met else "**not met**"))

    def ratio(self, name, value, limit, higher_is_better=False):
        met = value >= limit if higher_is_better else value <= limit
        sign = ">=" if higher_is_better else "<="
        self.add(f"{name} ({sign} {limit:g})", f"{value:.2f}" if not isinstance(value, str) else value, met)


def time_table(out, title, groups, keys, unit_label, per_item):
    contenders = []
    for key in keys:
        for c in groups.get(key, {}):
            if c not in contenders:
                contenders.append(c)
    out.append(f"### {title}\n")
    out.append(f"Median {unit_label}; in brackets, the project's time divided by the peer's (below 1: the project is faster).\n")
    out.append("| input | " + " | ".join(contenders) + " |")
    out.append("|---" * (len(contenders) + 1) + "|")
    for key in keys:
        row = groups.get(key)
        if not row:
            continue
        base = per_item(row[PROJECT]) if PROJECT in row else None
        cells = []
        for c in contenders:
            if c not in row:
                cells.append("-")
                continue
            value = per_item(row[c])
            if c.startswith(PROJECT) or base is None:
                cells.append(fmt_ns(value))
            else:
                cells.append(f"{fmt_ns(value)} ({fmt_ratio(base / value)})")
        out.append(f"| {key[1]} | " + " | ".join(cells) + " |")
    out.append("")


def ratio_of(groups, key, peer, per_item=ns_per_item):
    row = groups.get(key, {})
    if PROJECT not in row or peer not in row:
        return None
    return per_item(row[PROJECT]) / per_item(row[peer])


def contender_ratio(groups, key, ours, peer):
    row = groups.get(key, {})
    if ours not in row or peer not in row:
        return None
    return ns_per_item(row[ours]) / ns_per_item(row[peer])


def number_targets(groups, targets):
    bits = ("float", "random_bits")
    for ours in ("pexora_debug_form", "pexora_e"):
        r = contender_ratio(groups, bits, ours, "to_chars_scientific")
        if r is not None:
            targets.ratio(f"binary64 random bits: {ours} / to_chars scientific", r, 1.3)
    r = ratio_of(groups, ("float", "short_decimals"), "fmt_compile")
    if r is not None:
        targets.ratio("binary64 short decimals: project / fmt_compile", r, 1.0)
    r = ratio_of(groups, ("float", "whole_numbers"), "to_chars")
    if r is not None:
        targets.ratio("binary64 whole numbers: project / to_chars", r, 1.2)
    r = ratio_of(groups, ("integer", "0_to_999"), "to_chars")
    if r is not None:
        targets.ratio("integers 0_to_999: project / to_chars", r, 1.0)
    # The fixed cost of one call: `format_to` of "{}" and one number into a caller's buffer.
    r = contender_ratio(groups, ("integer", "0_to_999"), "pexora_format_to", "to_chars")
    if r is not None:
        targets.ratio("integers 0_to_999, one format_to call each: pexora_format_to / to_chars", r, 1.0)
    for item in ("random_i32", "random_i64"):
        r = ratio_of(groups, ("integer", item), "fmt_compile")
        if r is not None:
            targets.ratio(f"integers {item}: project / fmt_compile", r, 1.0)


def message_targets(groups, keys, targets):
    for peer, limit in (("fmt_compile", 1.5), ("snprintf", 0.5)):
        ratios = [(k[1], ratio_of(groups, k, peer)) for k in keys]
        # The snprintf target is for lines with a placeholder; a literal line is a bare copy there.
        if peer == "snprintf":
            ratios = [(line, r) for line, r in ratios if line not in LITERAL_LINES]
        ratios = [(line, r) for line, r in ratios if r is not None]
        if not ratios:
            continue
        met = [line for line, r in ratios if r <= limit]
        worst = max(ratios, key=lambda lr: lr[1])
        text = f"met on {len(met)} of {len(ratios)} lines; worst {worst[0]} {worst[1]:.2f}"
        targets.add(f"each demo line into memory: project / {peer} (<= {limit:g})", text, len(met) == len(ratios))
    # A run-time string against the same string compiled, reading included.
    ratios = [(k[1], contender_ratio(groups, k, "pexora_runtime", PROJECT)) for k in keys]
    ratios = [(line, r) for line, r in ratios if r is not None]
    if ratios:
        met = [line for line, r in ratios if r <= 1.5]
        worst = max(ratios, key=lambda lr: lr[1])
        text = f"met on {len(met)} of {len(ratios)} lines; worst {worst[0]} {worst[1]:.2f}"
        targets.add("each demo line into memory: run-time string / compiled string (<= 1.5)", text,
                    len(met) == len(ratios))


def compile_cost_section(out, path, targets):
    try:
        data = json.load(open(path))
    except FileNotFoundError:
        return
    results = data["results"]
    ours, peer = results["pexora"], results["fmt_print"]
    out.append(f"### Compile cost of {data['calls']} print calls\n")
    out.append(f"One generated file of distinct calls (1 to 4 arguments of int, double and text, mixed options), "
               f"compiled at -O2 by `{data['compiler']}` (bench/compile_cost); best wall time of the repetitions, "
               "peak memory, and the object's text + data + bss.\n")
    out.append("| file | seconds | peak MB | object bytes |")
    out.append("|---|---|---|---|")
    for name, r in results.items():
        out.append(f"| {name} | {r['seconds']:.2f} | {r['peak_mb']:.0f} | {r['object_bytes']} |")
    ratios = [ours["seconds"] / peer["seconds"], ours["peak_mb"] / peer["peak_mb"],
              ours["object_bytes"] / peer["object_bytes"]]
    out.append("| pexora / fmt_print | " + " | ".join(f"{r:.2f}x" for r in ratios) + " |")
    out.append("")
    targets.ratio("compile cost: time / fmt::print's", ratios[0], 1.5)
    targets.ratio("compile cost: object size / fmt::print's", ratios[2], 1.5)


def text_section(out, groups, targets):
    keys = [k for k in groups if k[0] == "text"]
    if not keys:
        return
    contenders = []
    for k in keys:
        for c in groups[k]:
            if c not in contenders:
                contenders.append(c)
    out.append("### Text debug form, 4 KiB texts\n")
    out.append("Median GB/s of input text (10^9 bytes per second); in brackets, how many times the project's rate the peer's is.\n")
    out.append("| text | " + " | ".join(contenders) + " |")
    out.append("|---" * (len(contenders) + 1) + "|")
    for k in keys:
        row = groups[k]
        base = gb_per_s(row[PROJECT]) if PROJECT in row else None
        cells = []
        for c in contenders:
            if c not in row:
                cells.append("-")
            elif c == PROJECT or base is None:
                cells.append(f"{gb_per_s(row[c]):.3f}")
            else:
                same = row[c].get("same_bytes")
                note = "" if same is None or same == 1 else ", other bytes"
                cells.append(f"{gb_per_s(row[c]):.3f} ({gb_per_s(row[c]) / base:.3f}x{note})")
        out.append(f"| {k[1]} | " + " | ".join(cells) + " |")
    out.append("")
    ascii_row = groups.get(("text", "ascii"), {})
    if PROJECT in ascii_row:
        targets.ratio("text debug form, ASCII text: GB/s", gb_per_s(ascii_row[PROJECT]), 1.0, higher_is_better=True)
    # ASCII at least 50 times {fmt}'s rate, escapes and mixed text at least 10 times; the other
    # texts (accented Latin, Cyrillic) are shown in the table without a target.
    minimum_speedup = {"ascii": 50.0, "escapes": 10.0, "mixed": 10.0}
    for k in keys:
        if k[1] in minimum_speedup and PROJECT in groups[k] and "fmt_debug" in groups[k]:
            speedup = gb_per_s(groups[k][PROJECT]) / gb_per_s(groups[k]["fmt_debug"])
            targets.ratio(f"text debug form, {k[1]} text: project speed / fmt \"{{:?}}\" speed", speedup,
                          minimum_speedup[k[1]], higher_is_better=True)


def print_section(out, groups, targets):
    keys = [k for k in groups if k[0] == "print"]
    if not keys:
        return
    contenders = []
    for k in keys:
        for c in groups[k]:
            if c not in contenders:
                contenders.append(c)
    out.append("### Printing the display demo's lines to /dev/null\n")
    out.append("Median ns per line, and in brackets the project's time divided by the contender's; then write calls "
               "and heap allocations per line over the timed loop (operator new calls / malloc calls).\n")
    out.append("| line | " + " | ".join(contenders) + " |")
    out.append("|---" * (len(contenders) + 1) + "|")
    one_write = True
    no_alloc = True
    worst = None
    for k in keys:
        row = groups[k]
        base = ns_per_item(row[PROJECT]) if PROJECT in row else None
        cells = []
        for c in contenders:
            if c not in row:
                cells.append("-")
                continue
            r = row[c]
            t = ns_per_item(r)
            writes = r.get("writes_per_line", float("nan"))
            news = r.get("allocations_per_line", float("nan"))
            mallocs = r.get("mallocs_per_line")
            alloc_text = f"{news:g}/{mallocs:g}" if mallocs is not None else f"{news:g}/-"
            time_text = fmt_ns(t) if c == PROJECT or base is None else f"{fmt_ns(t)} ({fmt_ratio(base / t)})"
            cells.append(f"{time_text}; {writes:g} w, {alloc_text} a")
            if c == PROJECT:
                one_write &= writes == 1
                no_alloc &= news == 0 and (mallocs is None or mallocs == 0)
        out.append(f"| {k[1]} | " + " | ".join(cells) + " |")
        if PROJECT in row and "write" in row:
            ratio = ns_per_item(row[PROJECT]) / ns_per_item(row["write"])
            if worst is None or ratio > worst[1]:
                worst = (k[1], ratio)
    out.append("")
    targets.add("print: one write call per line", "1 on every line" if one_write else "not 1 on every line", one_write)
    targets.add("print: no heap allocation per line", "0 on every line" if no_alloc else "some line allocates", no_alloc)
    if worst:
        ratios = [ns_per_item(groups[k][PROJECT]) / ns_per_item(groups[k]["write"]) for k in keys
                  if PROJECT in groups[k] and "write" in groups[k]]
        met = sum(r <= 1.2 for r in ratios)
        targets.add("print: project / bare write of the same line (<= 1.2)",
                    f"met on {met} of {len(ratios)} lines; worst {worst[0]} {worst[1]:.2f}", met == len(ratios))


def pretty_section(out, groups, targets):
    keys = [k for k in groups if k[0] == "pretty" and PROJECT in groups[k]]
    if not keys:
        return
    out.append("### Pretty debug layout of a deep nest\n")
    out.append("One `{:#?}` rendering of a nest of one-field tuples into a memory buffer: median time, output "
               "size, and time per output byte (flat when the cost is linear in the output).\n")
    out.append("| depth | ns per rendering | output bytes | ns per byte |")
    out.append("|---|---|---|---|")
    per_byte = {}
    for k in keys:
        row = groups[k][PROJECT]
        depth = k[1].removeprefix("depth_")
        per_byte[depth] = 1.0 / gb_per_s(row)
        out.append(f"| {depth} | {fmt_ns(ns_per_item(row))} | {row['output_bytes']:.0f} | {per_byte[depth]:.3f} |")
    out.append("")
    if "10" in per_byte and "1000" in per_byte:
        targets.ratio("pretty debug: ns per output byte at depth 1000 / at depth 10", per_byte["1000"] / per_byte["10"],
                      2.0)


def process_section(out, process_path, targets):
    runs = [json.loads(line) for line in open(process_path) if line.strip().startswith("{")]
    if not runs:
        return
    by_name = {r["program"].rsplit("/", 1)[-1]: r for r in runs}
    out.append("### Whole process, standard output on /dev/null\n")
    out.append(f"Wall time from spawn to exit, {runs[0]['runs']} runs of each, the programs taking turns.\n")
    out.append("| program | median µs | lowest µs | highest µs |")
    out.append("|---|---|---|---|")
    for r in runs:
        out.append(f"| {r['program'].rsplit('/', 1)[-1]} | {r['median_us']:.0f} | {r['min_us']:.0f} | {r['max_us']:.0f} |")
    out.append("")
    for program, yardstick in (("pexora", "display_demo_printf"), ("main", "debug_demo_printf")):
        if program in by_name and yardstick in by_name:
            ratio = by_name[program]["median_us"] / by_name[yardstick]["median_us"]
            if program == "pexora":
                targets.ratio("whole pexora process / C program with printf", ratio, 1.1)
            else:
                out.append(f"`main` / `debug_demo_printf`: {ratio:.2f}x (no target; for reference).\n")


def bulk_section(out, bulk_path, targets):
    try:
        runs = [json.loads(line) for line in open(bulk_path) if line.strip().startswith("{")]
    except FileNotFoundError:
        return
    if not runs:
        return
    by_target = {}
    for r in runs:
        by_target.setdefault(r["target"], {})[r["contender"]] = r["median_ms"]
    contenders = []
    for r in runs:
        if r["contender"] not in contenders:
            contenders.append(r["contender"])
    out.append("### Bulk output: a million lines to standard output\n")
    out.append(f"`\"line {{}} value {{}} name {{}}\\n\"` of an int, i * 0.25 and a text, {runs[0]['lines']:,} lines, "
               f"median of {runs[0]['repetitions']} runs of each, the contenders taking turns (`bench/bulk/bulk_lines`). "
               "Milliseconds; in brackets the block-buffered writer's time divided by the contender's.\n")
    out.append("| target | " + " | ".join(contenders) + " |")
    out.append("|---" * (len(contenders) + 1) + "|")
    for target, row in by_target.items():
        base = row.get("pexora_buffered")
        cells = []
        for c in contenders:
            if c not in row:
                cells.append("-")
            elif c == "pexora_buffered" or base is None:
                cells.append(f"{row[c]:.0f}")
            else:
                cells.append(f"{row[c]:.0f} ({base / row[c]:.2f}x)")
        out.append(f"| {target} | " + " | ".join(cells) + " |")
        if base is not None and "fmt_print" in row:
            targets.ratio(f"bulk to {target}: BufferedStdout / fmt::print", base / row["fmt_print"], 1.0)
        if base is not None and "pexora_print" in row:
            targets.ratio(f"bulk to {target}: BufferedStdout / print", base / row["pexora_print"], 0.3)
    out.append("")


def main():
    bench_json, process_path, machine_json, output = sys.argv[1:5]
    notes_path = sys.argv[5] if len(sys.argv) > 5 else None
    groups, errors = load_medians(bench_json)
    machine = json.load(open(machine_json))
    context = json.load(open(bench_json))["context"]
    targets = Targets()
    out = ["# Benchmark results", "",
           "Written by `bench/run` from one run; do not edit by hand. Rows run the project and each peer over the "
           "same inputs in the same binary; every figure is the median of the repetitions.", ""]
    out.append("## Machine\n")
    for label, value in machine.items():
        out.append(f"- {label}: {value}")
    out.append(f"- benchmark library: {context.get('library_build_type', '?')} build; "
               f"{context.get('num_cpus')} CPUs at {context.get('mhz_per_cpu')} MHz; load average at start "
               f"{', '.join(f'{x:.2f}' for x in context.get('load_avg', []))}")
    out.append("")

    body = ["## Tables\n"]
    number_targets(groups, targets)
    time_table(body, "Shortest binary64 text (display, debug and e forms)", groups,
               [k for k in groups if k[0] == "float"], "ns per value", ns_per_item)
    time_table(body, "Integers to decimal text", groups,
               [k for k in groups if k[0] == "integer"], "ns per value", ns_per_item)
    time_table(body, "Time points (%Y-%m-%d %H:%M:%S) and durations ({} of milliseconds)", groups,
               [k for k in groups if k[0] == "chrono"], "ns per value", ns_per_item)
    message_keys = [k for k in groups if k[0] == "message"]
    time_table(body, "Whole demo lines into memory", groups, message_keys, "ns per line", ns_per_item)
    message_targets(groups, message_keys, targets)
    text_section(body, groups, targets)
    print_section(body, groups, targets)
    pretty_section(body, groups, targets)
    process_section(body, process_path, targets)
    bulk_section(body, os.path.join(os.path.dirname(process_path), "bulk.jsonl"), targets)
    compile_cost_section(body, os.path.join(os.path.dirname(process_path), "compile_cost.json"), targets)

    out.append("## Targets\n")
    out.append("| target | measured | |")
    out.append("|---|---|---|")
    for name, measured, verdict in targets.rows:
        out.append(f"| {name} | {measured} | {verdict} |")
    out.append("")
    if errors:
        out.append("## Rows that failed\n")
        for name, message in errors:
            out.append(f"- {name}: {message}")
        out.append("")
    out.extend(body)
    out.append(METHOD)
    if notes_path:
        try:
            out.append(open(notes_path).read())
        except FileNotFoundError:
            pass
    with open(output, "w") as f:
        f.write("\n".join(out).rstrip() + "\n")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
