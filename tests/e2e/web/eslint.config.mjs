// ESLint's configuration for the generator page's modules (cli/web/script)
// and their node tests (tests/cli/web), which tests/cli/web/CMakeLists.txt
// runs it on from the source folder, with no warning let through.
import js from "@eslint/js";
import globals from "globals";

// What the build's joining of the page's modules cannot keep
// (ui/web/JoinModules.cmake): the modules share one scope.
const joinable = [
  {selector: "ImportDefaultSpecifier, ImportNamespaceSpecifier, ExportDefaultDeclaration, ExportAllDeclaration",
   message: "the page's modules import and export named declarations only"},
  {selector: "ExportNamedDeclaration[declaration=null]", message: "export the declaration itself, not a list"},
  {selector: "ImportExpression", message: "the page's modules are joined: no module is loaded at run time"},
];

export default [
  js.configs.recommended,
  {
    linterOptions: {reportUnusedDisableDirectives: "error"},
    languageOptions: {ecmaVersion: 2022, sourceType: "module"},
    rules: {
      // One name a declaration, which the joining reads at a line's start.
      "one-var": ["error", "never"],
      "eqeqeq": "error",
      "prefer-const": "error",
      "no-shadow": "error",
    },
  },
  {
    files: ["cli/web/script/**/*.mjs"],
    languageOptions: {globals: globals.browser},
    rules: {"no-restricted-syntax": ["error", ...joinable]},
  },
  {
    files: ["tests/cli/web/**/*.mjs"],
    languageOptions: {globals: globals.node},
  },
];
