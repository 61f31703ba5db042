#!/usr/bin/env python3
"""Turns the C++ examples of a Markdown file into a checked C++ source.

Usage: extract_examples.py MARKDOWN OUTPUT.cpp
       extract_examples.py --self-test

Every ```cpp block takes part, in the order of the file, as one program:
  - at the block's outer level, `#include` lines, `using namespace`, class, struct, template and
    namespace definitions and function definitions go to namespace scope; every other statement
    goes, in order, into one function that the test runs (so a block may use the variables of
    the blocks before it);
  - statements inside a function defined at the outer level are checked in place, and each such
    function without parameters is called where its block stands;
  - a statement that calls `print`, `print_line`, `eprint` or `eprint_line` (but not `print(name, ...)`, which prints to a
    stdio stream or an iostream of the example's own) must be followed by a comment that shows what it
    writes: the comment at the end of its last line and the comment-only lines after it that are
    indented deeper than the statement, one line of output each; the output is checked byte for
    byte (with the line feed that ends it) against what reached standard output or error;
  - a declaration followed by such a comment is checked with `name == (comment)`, so the comment
    is a C++ expression such as a string literal or a number;
  - a comment-only line at the statement's own indentation that holds ` == ` is a C++ condition
    checked at that point (`// sink.text() == "LIST IS\\n"`);
  - any other comment after a statement, or a print whose output is not shown, is an error: an
    example whose comment cannot be checked is reported instead of skipped.
Comments inside class bodies, and comment-only lines without ` == `, are prose.
"""

import re
import sys

TOP_LEVEL_START = re.compile(r'^(#|using\s+namespace\b|struct\b|class\b|template\b|namespace\b)')
FUNCTION_DEFINITION = re.compile(r'^[A-Za-z_][\w:<>,*&\s]*\s[*&]?(\w+)\s*\(([^;]*)\)\s*(const\s*)?\{$')
OUTPUT_CALL = re.compile(r'^(?:pexora::)?(e?print)(?:_line)?\s*\((?!\s*\w+\s*,)')
DECLARATION = re.compile(r'^(?:const\s+|constexpr\s+|static\s+)*[A-Za-z_][\w:<>,\s*&]*?[\s*&](\w+)\s*(?:=|\{)')


class ExtractionError(Exception):
    pass


def split_comment(line):
    """Returns (code, comment or None): the comment starts at the first // outside a literal."""
    i, quote = 0, None
    while i < len(line):
        c = line[i]
        if quote:
            if c == '\\':
                i += 1
            elif c == quote:
                quote = None
        elif c in '"\'':
            # A digit separator (1'000) is not a character literal.
            if c == "'" and i > 0 and line[i - 1].isalnum() and not re.search(r'(^|[^\w])[uUL]$|u8$', line[:i]):
                pass
            else:
                quote = c
        elif line.startswith('//', i):
            return line[:i].rstrip(), line[i + 2:].removeprefix(' ')
        i += 1
    return line.rstrip(), None


def depth_change(code):
    """Net change of brace and parenthesis depth over a line's code, literals skipped."""
    braces = parens = 0
    i, quote = 0, None
    while i < len(code):
        c = code[i]
        if quote:
            if c == '\\':
                i += 1
            elif c == quote:
                quote = None
        elif c in '"\'':
            quote = c
        elif c == '{':
            braces += 1
        elif c == '}':
            braces -= 1
        elif c == '(':
            parens += 1
        elif c == ')':
            parens -= 1
        i += 1
    return braces, parens


def indentation(line):
    return len(line) - len(line.lstrip(' '))


def raw_literal(text):
    delimiter = 'readme'
    while ')' + delimiter + '"' in text:
        delimiter += '_'
    return 'R"' + delimiter + '(' + text + ')' + delimiter + '"'


def cpp_text(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


class Line:
    def __init__(self, number, text):
        self.number = number
        self.text = text
        self.code, self.comment = split_comment(text)


class Generator:
    def __init__(self, source_name):
        self.source_name = source_name
        self.namespace_scope = []
        self.body = []
        self.checks = 0

    def fail(self, line, message):
        raise ExtractionError(f'{self.source_name}:{line.number}: {message}: {line.text.strip()}')

    def line_directive(self, line):
        return f'#line {line.number} {cpp_text(self.source_name)}'

    def add_block(self, lines):
        i = 0
        while i < len(lines):
            line = lines[i]
            code = line.code.strip()
            if not code:
                if line.comment is not None:
                    self.fail(line, 'a comment that follows no statement')
                i += 1
                continue
            function = FUNCTION_DEFINITION.match(code)
            if TOP_LEVEL_START.match(code) or function:
                i = self.add_definition(lines, i, function)
            else:
                i = self.add_statement(lines, i, self.body, indentation(line.text))

    def construct_end(self, lines, start, closing_code_ends):
        """Index after the construct that starts at `start`: back at depth 0 on a line that ends
        with one of `closing_code_ends`."""
        braces = parens = 0
        for i in range(start, len(lines)):
            b, p = depth_change(lines[i].code)
            braces += b
            parens += p
            code = lines[i].code.strip()
            if braces == 0 and parens == 0 and code.endswith(closing_code_ends):
                return i + 1
            if braces < 0:
                self.fail(lines[i], 'unbalanced braces')
        self.fail(lines[start], 'a construct that does not end in its block')

    def add_definition(self, lines, start, function):
        if lines[start].code.strip().startswith('#'):
            self.namespace_scope += [self.line_directive(lines[start]), lines[start].code]
            return start + 1
        end = self.construct_end(lines, start, (';', '}'))
        if not function:
            self.namespace_scope.append(self.line_directive(lines[start]))
            self.namespace_scope += [line.text for line in lines[start:end]]
            return end
        # A function: its statements are checked in place; without parameters it runs here.
        body = [self.line_directive(lines[start]), lines[start].code]
        inner = lines[start + 1:end - 1]
        if lines[end - 1].code.strip() != '}':
            self.fail(lines[end - 1], 'a function definition must end with a line holding only }')
        i = 0
        while i < len(inner):
            if not inner[i].code.strip():
                if inner[i].comment is not None:
                    self.fail(inner[i], 'a comment that follows no statement')
                i += 1
                continue
            i = self.add_statement(inner, i, body, indentation(inner[i].text))
        body.append('}')
        self.namespace_scope += body
        if not function.group(2).strip():
            self.body += [self.line_directive(lines[start]), f'{function.group(1)}();']
        return end

    def add_statement(self, lines, start, out, indent):
        end = self.construct_end(lines, start, (';', '}'))
        statement = lines[start:end]
        last = statement[-1]
        for line in statement[:-1]:
            if line.comment is not None:
                self.fail(line, 'a comment inside a statement')
        shown = [last.comment] if last.comment is not None else []
        i = end
        while i < len(lines) and not lines[i].code.strip() and lines[i].comment is not None \
                and indentation(lines[i].text) > indent:
            shown.append(lines[i].comment)
            i += 1
        code = ' '.join(line.code.strip() for line in statement)
        out.append(self.line_directive(statement[0]))
        output = OUTPUT_CALL.match(code)
        if output:
            if not shown:
                self.fail(last, 'a print whose output is not shown in a comment')
            stream = 'standard_output' if output.group(1) == 'print' else 'standard_error'
            out += ['readme::begin_capture();', code,
                    f'readme::expect_output(readme::Stream::{stream}, {raw_literal(chr(10).join(shown) + chr(10))}, '
                    f'{last.number});']
            self.checks += 1
        elif shown:
            declaration = DECLARATION.match(code)
            if not declaration or len(shown) != 1:
                self.fail(last, 'a comment after a statement that is neither output nor a value')
            name, value = declaration.group(1), shown[0]
            out += [code, f'readme::expect_value({name}, {name} == ({value}), {cpp_text(name + " == " + value)}, '
                          f'{last.number});']
            self.checks += 1
        else:
            out.append(code)
        # Conditions written below the statement, at its own indentation.
        while i < len(lines) and not lines[i].code.strip() and lines[i].comment is not None \
                and indentation(lines[i].text) == indent:
            condition = lines[i].comment
            if ' == ' in condition:
                out += [self.line_directive(lines[i]),
                        f'readme::expect_true({condition}, {cpp_text(condition)}, {lines[i].number});']
                self.checks += 1
            i += 1
        return i

    def source(self):
        return '\n'.join([
            f'// Generated from {self.source_name} by tests/readme/extract_examples.py; do not edit.',
            '#include "readme_capture.hpp"',
            *self.namespace_scope,
            'void run_readme_examples() {',
            *self.body,
            '}',
            f'int readme_check_count() {{ return {self.checks}; }}',
            '',
        ])


def code_blocks(markdown):
    """Yields the lines of each ```cpp block with their line numbers (1-based)."""
    block = None
    for number, text in enumerate(markdown.splitlines(), start=1):
        fence = text.strip()
        if block is None:
            if fence == '```cpp':
                block = []
        elif fence == '```':
            yield block
            block = None
        else:
            block.append(Line(number, text))
    if block is not None:
        raise ExtractionError('a ```cpp block that is never closed')


def generate(markdown, source_name):
    generator = Generator(source_name)
    for block in code_blocks(markdown):
        generator.add_block(block)
    if generator.checks == 0:
        raise ExtractionError(f'{source_name}: no example with a checked comment')
    return generator.source()


def self_test():
    """Malformed examples are refused; well-formed ones produce the checks they promise."""
    refused = [
        ('print("x\\n"_fmt);\n', 'output not shown'),
        ('f(1);   // 3\n', 'comment on a statement with no value'),
        ('int x = 1;   // 1\n    // 2\n', 'two lines for a value'),
        ('   // a dangling comment\n', 'comment before any statement'),
        ('struct A {\n', 'unclosed construct'),
    ]
    failures = 0
    for snippet, label in refused:
        try:
            generate('```cpp\n' + snippet + '```\n', 'snippet.md')
            print(f'not refused: {label}')
            failures += 1
        except ExtractionError:
            pass
    accepted = generate('```cpp\nvoid f() {\n    print("a\\nb\\n"_fmt);   // a\n'
                        '                             // b\n}\nint n = 2;   // 2\n'
                        'auto s = g();\n// s.x == 1\n```\n', 'snippet.md')
    expected_parts = ['R"readme(a\nb\n)readme"', 'f();', 'n == (2)', 'expect_true(s.x == 1']
    # A print to a stream of the example's own is an ordinary statement, checked by conditions.
    to_stream = generate('```cpp\nprint(stream, "x"_fmt);\n// stream.str() == "x"\n```\n', 'snippet.md')
    if 'begin_capture' in to_stream:
        print('a print to a named stream was taken for standard output')
        failures += 1
    for part in expected_parts:
        if part not in accepted:
            print(f'missing from the generated source: {part}')
            failures += 1
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ['--self-test']:
        return self_test()
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    with open(argv[1], encoding='utf-8') as markdown:
        text = markdown.read()
    try:
        source = generate(text, argv[1].rsplit('/', 1)[-1])
    except ExtractionError as error:
        print(f'error: {error}', file=sys.stderr)
        return 1
    with open(argv[2], 'w', encoding='utf-8') as output:
        output.write(source)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
