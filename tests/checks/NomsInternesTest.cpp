// The batched build (CMake's unity build) compiles a target's files by up to 32 in one unit, where
// what one file defines for itself would reach the files after it: two such names would be one
// redefinition, and a name of one file could change which overload a call of another chooses,
// hanging both on where the batches split. These checks read every file a batch may join, whatever
// the batches and whether or not the build folder compiles in batches: a test file declares nothing
// outside its own namespace (TN_FICHIER), a program's file nothing there that another could meet,
// and no two files of one target define the same name for themselves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace tn {
namespace {
namespace TN_FICHIER {

namespace fs = std::filesystem;

// The words of C++ source, without comments, preprocessor lines or the contents of literals (a
// string or character literal is one word, "" or ''). "::" and "->" are one word; every other sign
// is a word of its own.
std::vector<std::string> MotsDuSource(std::string_view s) {
  std::vector<std::string> mots;
  const auto identifiant = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  bool debutLigne = true;
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '\n') {
      debutLigne = true;
      ++i;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '#' && debutLigne) {
      while (i < s.size() && s[i] != '\n') i += (s[i] == '\\' && i + 1 < s.size()) ? 2 : 1;
    } else if (s.substr(i, 2) == "//") {
      i = s.find('\n', i);
      if (i == std::string_view::npos) i = s.size();
    } else if (s.substr(i, 2) == "/*") {
      const std::size_t fin = s.find("*/", i + 2);
      i = fin == std::string_view::npos ? s.size() : fin + 2;
    } else if (c == '"' || c == '\'') {
      // A raw string: R"delimiter( ... )delimiter", its prefix already read as a word.
      if (c == '"' && i > 0 && s[i - 1] == 'R' && !mots.empty() && mots.back().back() == 'R') {
        const std::size_t parenthese = s.find('(', i);
        const std::string fin = ")" + std::string(s.substr(i + 1, parenthese - i - 1)) + "\"";
        const std::size_t trouve = s.find(fin, parenthese);
        i = trouve == std::string_view::npos ? s.size() : trouve + fin.size();
        mots.back() = "\"\"";
      } else {
        ++i;
        while (i < s.size() && s[i] != c) i += s[i] == '\\' ? 2 : 1;
        ++i;
        mots.push_back(std::string(2, c));
      }
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      const std::size_t debut = i;
      while (i < s.size() && (identifiant(s[i]) || s[i] == '.' || s[i] == '\'')) ++i;
      mots.emplace_back(s.substr(debut, i - debut));
    } else if (identifiant(c)) {
      const std::size_t debut = i;
      while (i < s.size() && identifiant(s[i])) ++i;
      mots.emplace_back(s.substr(debut, i - debut));
    } else if (s.substr(i, 2) == "::" || s.substr(i, 2) == "->") {
      mots.emplace_back(s.substr(i, 2));
      i += 2;
    } else {
      mots.emplace_back(1, c);
      ++i;
    }
    if (c != '\n' && !std::isspace(static_cast<unsigned char>(c))) debutLigne = false;
  }
  return mots;
}

bool EstIdentifiant(const std::string& mot) {
  return !mot.empty() && (std::isalpha(static_cast<unsigned char>(mot[0])) || mot[0] == '_');
}

// A macro's name as the sources write them (TEST_F, INSTANTIATE_TEST_SUITE_P, Q_DECLARE_METATYPE).
bool EstMacro(const std::string& mot) {
  if (mot.size() < 2 || !EstIdentifiant(mot)) return false;
  for (const char c : mot)
    if (std::islower(static_cast<unsigned char>(c))) return false;
  return true;
}

// Words joined as C++ is written: a space only between two names ("const std::string&").
std::string Joindre(const std::vector<std::string>& mots, std::size_t debut, std::size_t fin) {
  std::string texte;
  for (std::size_t i = debut; i < fin; ++i) {
    if (i > debut && EstIdentifiant(mots[i]) && EstIdentifiant(mots[i - 1])) texte += ' ';
    texte += mots[i];
  }
  return texte;
}

// A function's parameter types, from the words after its "(" at `ouvrante`: each parameter's name
// and default value are left out, so that one signature reads the same in every file.
std::string TypesParametres(const std::vector<std::string>& mots, std::size_t ouvrante) {
  std::vector<std::string> types;
  std::size_t debut = ouvrante + 1;
  int profondeur = 0;
  for (std::size_t i = ouvrante + 1; i < mots.size(); ++i) {
    const std::string& m = mots[i];
    const bool fin = profondeur == 0 && (m == "," || m == ")");
    if (!fin) {
      if (m == "(" || m == "<" || m == "[") ++profondeur;
      if ((m == ")" || m == ">" || m == "]") && profondeur > 0) --profondeur;
      continue;
    }
    std::size_t bout = debut;
    while (bout < i && mots[bout] != "=") ++bout;
    // A name after the type ("const Cas& c"), not a type's last word ("std::string", "unsigned int").
    static const std::set<std::string> motsDeType = {"int",  "char",     "long",   "short", "double", "float",
                                                     "bool", "unsigned", "signed", "auto",  "void"};
    if (bout - debut >= 2 && EstIdentifiant(mots[bout - 1]) && mots[bout - 2] != "::" &&
        motsDeType.count(mots[bout - 1]) == 0)
      --bout;
    if (bout > debut) types.push_back(Joindre(mots, debut, bout));
    debut = i + 1;
    if (m == ")") break;
  }
  std::string texte;
  for (const std::string& t : types) texte += (texte.empty() ? "" : ", ") + t;
  return "(" + texte + ")";
}

// The name one namespace-scope declaration gives itself, or "" when it defines none that another
// file's could meet: `mots` is the declaration with each body or initializer braces written "{}";
// `anonyme` when it lies in an unnamed namespace. A function's name comes with its parameter
// types: overloads (a PrintTo for each type a test prints) are different functions.
std::string NomPropre(std::vector<std::string> mots, bool anonyme) {
  // Attributes, then a template's parameters.
  for (std::size_t i = 0; i + 1 < mots.size(); ++i)
    if (mots[i] == "[" && mots[i + 1] == "[") {
      std::size_t fin = i + 2;
      while (fin + 1 < mots.size() && !(mots[fin] == "]" && mots[fin + 1] == "]")) ++fin;
      mots.erase(mots.begin() + static_cast<std::ptrdiff_t>(i),
                 mots.begin() + static_cast<std::ptrdiff_t>(fin + 2));
    }
  if (!mots.empty() && mots[0] == "template") {
    std::size_t i = 1;
    for (int profondeur = 0; i < mots.size(); ++i) {
      if (mots[i] == "<") ++profondeur;
      if (mots[i] == ">" && --profondeur == 0) break;
    }
    mots.erase(mots.begin(), mots.begin() + static_cast<std::ptrdiff_t>(std::min(i + 1, mots.size())));
  }
  if (mots.empty() || !EstIdentifiant(mots[0]) || (mots.size() > 1 && EstMacro(mots[0]) && mots[1] == "("))
    return "";
  const std::set<std::string> ignores = {"static_assert", "namespace", "friend", "operator"};
  for (const std::string& mot : mots)
    if (ignores.count(mot) > 0) return "";
  const std::set<std::string> entete(mots.begin(), mots.end());
  const bool corps = entete.count("{}") > 0;
  // An alias: the same name for two types is a redefinition.
  if (mots[0] == "using") return mots.size() > 2 && mots[2] == "=" ? mots[1] : "";
  if (mots[0] == "typedef")
    return mots.size() > 2 && EstIdentifiant(mots[mots.size() - 1]) ? mots.back() : "";
  // A type defined here: whatever its namespace, a second definition in the same unit is one too
  // many. A specialisation (a name followed by "<") or a member type (by "::") gives no new name.
  for (std::size_t i = 0; i < mots.size(); ++i) {
    if (mots[i] == "(" || mots[i] == "=") break;
    if (mots[i] != "struct" && mots[i] != "class" && mots[i] != "union" && mots[i] != "enum") continue;
    std::size_t n = i + 1;
    if (n < mots.size() && (mots[n] == "class" || mots[n] == "struct")) ++n;
    if (!corps || n >= mots.size() || !EstIdentifiant(mots[n])) return "";
    if (n + 1 < mots.size() && (mots[n + 1] == "<" || mots[n + 1] == "::")) return "";
    return mots[n];
  }
  // A function or a variable: its name is the last word before its parameters or its initializer,
  // template arguments passed over.
  std::size_t fin = 0;
  for (int angles = 0; fin < mots.size(); ++fin) {
    const std::string& m = mots[fin];
    if (m == "<") ++angles;
    if (m == ">" && angles > 0) --angles;
    if (angles == 0 && (m == "(" || m == "=" || m == "{}" || m == ";" || m == "[")) break;
  }
  if (fin == 0 || fin == mots.size() || !EstIdentifiant(mots[fin - 1])) return "";
  if (fin >= 2 && (mots[fin - 2] == "::" || mots[fin - 2] == "~")) return "";
  const bool fonction = mots[fin] == "(";
  // The specifiers stand before the name; a parameter's or an initializer's "const" is not one.
  const std::set<std::string> specificateurs(mots.begin(), mots.begin() + static_cast<std::ptrdiff_t>(fin));
  const bool statique = specificateurs.count("static") > 0;
  const bool enLigne = specificateurs.count("inline") > 0 || specificateurs.count("constexpr") > 0 ||
                       specificateurs.count("consteval") > 0;
  const bool externe = specificateurs.count("extern") > 0;
  if (fonction) return anonyme || statique || enLigne ? mots[fin - 1] + TypesParametres(mots, fin) : "";
  // A namespace-scope const variable has internal linkage unless declared extern or inline.
  const bool constante = (specificateurs.count("const") > 0 || specificateurs.count("constexpr") > 0) &&
                         specificateurs.count("inline") == 0;
  return anonyme || statique || (constante && !externe) ? mots[fin - 1] : "";
}

// Each declaration of a source file at namespace scope, given to `lue` with the namespaces open
// around it (their names, "" for an unnamed one, "extern" for an extern "C" block) and its words,
// each body or initializer written "{}".
using LectureDeclaration =
    std::function<void(const std::vector<std::string>& espaces, const std::vector<std::string>& declaration)>;
void LireDeclarations(std::string_view source, const LectureDeclaration& lue) {
  const std::vector<std::string> mots = MotsDuSource(source);
  std::vector<std::string> espaces;
  std::vector<std::string> declaration;
  bool finie = false;
  const auto terminer = [&] {
    if (!declaration.empty()) lue(espaces, declaration);
    declaration.clear();
    finie = false;
  };
  int parentheses = 0;
  for (std::size_t i = 0; i < mots.size(); ++i) {
    const std::string& mot = mots[i];
    if (parentheses == 0 && mot == ";") {
      terminer();
      continue;
    }
    if (parentheses == 0 && mot == "}") {  // the end of a namespace
      if (!declaration.empty()) terminer();
      if (!espaces.empty()) espaces.pop_back();
      continue;
    }
    if (finie) terminer();
    if (mot == "(" || mot == "[") ++parentheses;
    if ((mot == ")" || mot == "]") && parentheses > 0) --parentheses;
    if (mot != "{") {
      declaration.push_back(mot);
      // A macro called without ";" after it (Q_DECLARE_METATYPE(T)) ends where a name follows.
      const bool suiteAutre = i + 1 < mots.size() && EstIdentifiant(mots[i + 1]);
      if (mot == ")" && parentheses == 0 && declaration.size() > 2 && EstMacro(declaration[0]) &&
          declaration[1] == "(" && suiteAutre)
        finie = true;
      continue;
    }
    // A namespace (or an extern "C" block) opens a scope whose declarations are read in turn.
    const bool espace =
        parentheses == 0 && !declaration.empty() &&
        (declaration[0] == "namespace" || (declaration.size() > 1 && declaration[1] == "namespace") ||
         (declaration[0] == "extern" && declaration.size() == 2));
    if (espace) {
      const auto nom = std::find(declaration.begin(), declaration.end(), "namespace");
      espaces.push_back(declaration[0] == "extern"
                            ? std::string("extern")
                            : Joindre(declaration, static_cast<std::size_t>(nom - declaration.begin()) + 1,
                                      declaration.size()));
      declaration.clear();
      continue;
    }
    // A body or an initializer: passed over whole.
    std::size_t fin = i + 1;
    for (int profondeur = 1; fin < mots.size(); ++fin) {
      if (mots[fin] == "{") ++profondeur;
      if (mots[fin] == "}" && --profondeur == 0) break;
    }
    i = fin;
    declaration.push_back("{}");
    if (parentheses > 0) continue;
    // A function's body ends it; a type's or an initializer's is followed by ";".
    bool typeOuValeur = false;
    for (const std::string& m : declaration) {
      if (m == "(") break;
      if (m == "=" || m == "struct" || m == "class" || m == "union" || m == "enum") typeOuValeur = true;
    }
    if (!typeOuValeur && std::find(declaration.begin(), declaration.end(), "(") != declaration.end())
      finie = true;
  }
  if (!declaration.empty()) terminer();
}

// The names a source file defines for itself, at namespace scope.
std::set<std::string> NomsPropres(std::string_view source) {
  std::set<std::string> noms;
  const LectureDeclaration lue = [&noms](const std::vector<std::string>& espaces,
                                         const std::vector<std::string>& mots) {
    // Names of two different named namespaces never meet; an unnamed one belongs to its parent.
    std::string chemin;
    for (const std::string& espace : espaces)
      if (!espace.empty() && espace != "extern") chemin += espace + "::";
    const bool anonyme = std::find(espaces.begin(), espaces.end(), "") != espaces.end();
    const std::string nom = NomPropre(mots, anonyme);
    if (!nom.empty()) noms.insert(chemin + nom);
  };
  LireDeclarations(source, lue);
  return noms;
}

// Each macro `source` defines without undefining it before its end, as "#define NAME".
void MacrosLaissees(std::string_view source, std::vector<std::string>& dehors) {
  std::map<std::string, bool> macros;  // each macro defined, and whether it is undefined after
  std::istringstream lignes{std::string(source)};
  std::string ligne;
  while (std::getline(lignes, ligne)) {
    std::istringstream mots(ligne);
    std::string diese;
    std::string directive;
    std::string nom;
    if (!(mots >> diese)) continue;
    if (diese == "#")
      mots >> directive;
    else if (diese.size() > 1 && diese[0] == '#')
      directive = diese.substr(1);
    else
      continue;
    mots >> nom;
    nom = nom.substr(0, nom.find('('));
    if (directive == "define") macros[nom] = false;
    if (directive == "undef" && macros.count(nom) > 0) macros[nom] = true;
  }
  for (const auto& [nom, defaite] : macros)
    if (!defaite) dehors.push_back("#define " + nom);
}

// What a file compiled in batches declares where the files after it in its batch would see it: every
// declaration at namespace scope outside its own namespace, TN_FICHIER (a helper, a type, a
// using-declaration or -directive, a namespace alias, a specialisation, a macro's declarations), and
// every macro it defines without undefining it before its end.
std::vector<std::string> HorsDeSonEspace(std::string_view source) {
  std::vector<std::string> dehors;
  const LectureDeclaration lue = [&dehors](const std::vector<std::string>& espaces,
                                           const std::vector<std::string>& mots) {
    if (std::find(espaces.begin(), espaces.end(), "TN_FICHIER") == espaces.end())
      dehors.push_back(Joindre(mots, 0, mots.size()));
  };
  LireDeclarations(source, lue);
  MacrosLaissees(source, dehors);
  return dehors;
}

// What a program's file compiled in batches declares outside its own namespace that the files after
// it in its batch could meet: a name it gives itself (a helper of an unnamed namespace, a static or
// const one, a type, an alias), a using-declaration or -directive, a namespace alias, and every macro
// it defines without undefining it. What it defines of its headers' declarations (a function, a
// member, a variable declared extern, a class its header names as a friend) is the header's name,
// which every file including it sees: `entete` is the file's own header ("" when it has none).
std::vector<std::string> RencontrablesHorsDeSonEspace(std::string_view source, std::string_view entete) {
  std::vector<std::string> dehors;
  const std::vector<std::string> motsEntete = MotsDuSource(entete);
  const std::set<std::string> nomsEntete(motsEntete.begin(), motsEntete.end());
  const LectureDeclaration lue = [&](const std::vector<std::string>& espaces,
                                     const std::vector<std::string>& mots) {
    if (std::find(espaces.begin(), espaces.end(), "TN_FICHIER") != espaces.end()) return;
    const bool anonyme = std::find(espaces.begin(), espaces.end(), "") != espaces.end();
    const bool alias = mots[0] == "using" || (mots[0] == "namespace" && mots.size() > 2 && mots[2] == "=");
    const std::string nom = NomPropre(mots, false);
    const bool declareParEntete = nomsEntete.count(nom.substr(0, nom.find('('))) > 0;
    if (anonyme || alias || (!nom.empty() && !declareParEntete))
      dehors.push_back(Joindre(mots, 0, mots.size()));
  };
  LireDeclarations(source, lue);
  MacrosLaissees(source, dehors);
  return dehors;
}

// Each clash among the files of a target: "target: name in file and file".
std::vector<std::string> Conflits(const std::map<std::string, std::vector<std::string>>& fichiersParCible,
                                  const std::map<std::string, std::set<std::string>>& nomsParFichier) {
  std::vector<std::string> conflits;
  for (const auto& [cible, fichiers] : fichiersParCible) {
    std::map<std::string, std::string> premier;
    for (const std::string& fichier : fichiers) {
      const auto noms = nomsParFichier.find(fichier);
      if (noms == nomsParFichier.end()) continue;
      for (const std::string& nom : noms->second) {
        const auto [deja, nouveau] = premier.emplace(nom, fichier);
        if (!nouveau)
          conflits.push_back(cible + ": " + nom + " is defined in " + deja->second + " and in " + fichier);
      }
    }
  }
  return conflits;
}

TEST(NomsInternes, NamesReadOnExamples) {
  struct Cas {
    const char* source;
    std::set<std::string> noms;
  };
  const Cas cas[] = {
      {"namespace tn { namespace { std::string LireFichier(const std::string& f) { return f; } } }",
       {"tn::LireFichier(const std::string&)"}},
      {"namespace tn {\nnamespace {\nint I(int i) { return i; }\nconstexpr int kN = 3;\nstruct Cas { int a; "
       "};\n"
       "using Lignes = std::vector<int>;\nconst std::map<int, int> kTable = {{1, 2}};\n}\n}",
       {"tn::I(int)", "tn::kN", "tn::Cas", "tn::Lignes", "tn::kTable"}},
      // Outside an unnamed namespace: static, inline and constant names are the file's own too.
      {"static void Aide() {}\nnamespace tn { constexpr double kTaux = 0.5; inline int Double(int x) { "
       "return 2 * x; } }",
       {"Aide()", "tn::kTaux", "tn::Double(int)"}},
      {"namespace tn { enum class Etat { Un, Deux }; class Fixture : public ::testing::Test { void SetUp() "
       "{} }; }",
       {"tn::Etat", "tn::Fixture"}},
      // Functions and variables that other files share, members, locals and macros give none.
      {"namespace tn { int Public(int x) { int local = x; return local; }\nvoid Classe::Methode() { static "
       "int n; }\n"
       "extern const int kPartage; std::string global = \"}\";\nTEST_F(Fixture, Cas) { int y = 0; }\n"
       "INSTANTIATE_TEST_SUITE_P(T, S, ::testing::Values(1));\n}",
       {}},
      // A namespace after a function, a lambda held in a variable, a raw string holding braces.
      {"namespace { void F() {} }\nnamespace tn::detail { namespace {\nconst auto kG = [](int x) { return x; "
       "};\n"
       "const char* kTexte = R\"(} {)\";\ntemplate <typename T> T Copie(T t) { return t; }\n} }",
       {"F()", "tn::detail::kG", "tn::detail::kTexte", "tn::detail::Copie(T)"}},
      {"#define X {\nnamespace { // }\n/* } */ int Apres() { return '}'; } }", {"Apres()"}},
      {"Q_DECLARE_METATYPE(tn::Cle)\nnamespace { int Suite() { return 1; } }", {"Suite()"}},
      {"namespace std { template <> struct hash<tn::Cle> { std::size_t operator()(int) const; }; }", {}},
      // Overloads are other functions; a parameter's name or default value changes nothing.
      {"namespace { void PrintTo(const Cas& c, std::ostream* os) {}\nvoid PrintTo(const Autre&, "
       "std::ostream*) {}\n"
       "int Somme(std::map<int, long> m, unsigned int n = 3) { return 0; } }\n"
       "BENCHMARK(BM_Calcul)->Unit(benchmark::kMillisecond);",
       {"PrintTo(const Cas&, std::ostream*)", "PrintTo(const Autre&, std::ostream*)",
        "Somme(std::map<int,long>, unsigned int)"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(NomsPropres(c.source), c.noms);
  }
}

TEST(NomsInternes, AClashIsFoundWhicheverFilesTheBatchesJoin) {
  const std::map<std::string, std::set<std::string>> noms = {
      {"a.cpp", NomsPropres("namespace { std::string LireFichier(const std::string& chemin); int Propre; }")},
      {"b.cpp", NomsPropres("namespace { std::string LireFichier(int numero); }")},
      {"c.cpp", NomsPropres("namespace { std::string LireFichier(const std::string& f) {} }")},
      // The same name in another named namespace is another name.
      {"d.cpp",
       NomsPropres("namespace tn { namespace { std::string LireFichier(const std::string& f) {} } }")}};
  EXPECT_EQ(Conflits({{"tests_services", {"a.cpp", "b.cpp", "c.cpp", "d.cpp"}}}, noms),
            std::vector<std::string>{
                "tests_services: LireFichier(const std::string&) is defined in a.cpp and in c.cpp"});
  EXPECT_TRUE(Conflits({{"un", {"a.cpp", "b.cpp"}}, {"deux", {"c.cpp"}}}, noms).empty())
      << "two targets never share a unit";
}

TEST(NomsInternes, WhatAFileDeclaresOutsideItsOwnNamespaceIsFound) {
  struct Cas {
    const char* source;
    std::vector<std::string> dehors;
  };
  const Cas cas[] = {
      // Everything inside: nothing found, whatever the namespaces around it.
      {"#include <x>\nnamespace tn {\nnamespace {\nnamespace TN_FICHIER {\nusing test::Remplir;\nnamespace "
       "fs = "
       "std::filesystem;\nstruct Cas { int a; };\nTEST(A, B) { int x = 0; }\n#define M(x) x\nint y = M(1);\n"
       "#undef M\n}  // namespace TN_FICHIER\n}  // namespace\n}  // namespace tn",
       {}},
      // Outside it: a using-declaration, a function, a directive, a specialisation, a macro left
      // defined, an unnamed namespace of its own.
      {"namespace tn {\nusing test::Remplir;\nvoid PrintTo(const Cycle& c, std::ostream* os) {}\n}\n"
       "using namespace std;\nQ_DECLARE_METATYPE(tn::Cle)\n#define TN_LIGNE(item) item\n"
       "namespace { int Aide() { return 1; } }",
       {"using test::Remplir", "void PrintTo(const Cycle&c,std::ostream*os){}", "using namespace std",
        "Q_DECLARE_METATYPE(tn::Cle)", "int Aide(){}", "#define TN_LIGNE"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(HorsDeSonEspace(c.source), c.dehors);
  }
}

TEST(NomsInternes, WhatAProgramFileDeclaresThatAnotherCouldMeetIsFound) {
  struct Cas {
    const char* source;
    const char* entete;
    std::vector<std::string> dehors;
  };
  const Cas cas[] = {
      // Its helpers inside, its headers' functions, members and extern variables defined outside:
      // nothing found.
      {"#include \"a.h\"\nnamespace tn {\nnamespace {\nnamespace TN_FICHIER {\nconstexpr int kMarge = 4;\n"
       "struct Ligne { int a; };\nusing Table = std::vector<Ligne>;\nint Aide() { return 1; }\n"
       "}  // namespace TN_FICHIER\n}  // namespace\nint Public(int a) { return TN_FICHIER::Aide(); }\n"
       "void TFenetre::Montrer() {}\nstruct TFenetre::Etat { int b; };\nint Compteur = 0;\n}\n"
       "extern \"C\" int crochet(int x) { return x; }",
       "",
       {}},
      // Outside it: an unnamed namespace of its own, a static function, a constant, a type, an alias,
      // a using-declaration and -directive, a namespace alias, a macro left defined.
      {"namespace tn {\nnamespace { int Aide() { return 1; } }\nstatic int Autre() { return 2; }\n"
       "const int kMarge = 4;\nstruct Ligne { int a; };\nusing Table = int;\nusing std::string;\n"
       "namespace fs = std::filesystem;\n}\nusing namespace std;\n#define TN_LIGNE(item) item\n"
       "#define TN_FAIT 1\n#undef TN_FAIT",
       "",
       {"int Aide(){}", "static int Autre(){}", "const int kMarge=4", "struct Ligne{}", "using Table=int",
        "using std::string", "namespace fs=std::filesystem", "using namespace std", "#define TN_LIGNE"}},
      // What its own header declares: a constant declared extern, a class named as a friend.
      {"namespace tn {\nconst float Seuils[2] = {1.f, 2.f};\nclass Validateur : public QValidator {};\n"
       "const int kAutre = 1;\n}",
       "namespace tn {\nextern const float Seuils[2];\nclass Boite { friend class Validateur; };\n}",
       {"const int kAutre=1"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(RencontrablesHorsDeSonEspace(c.source, c.entete), c.dehors);
  }
}

// A file of the checkout's text, "" when there is none.
std::string LireSource(const fs::path& relatif) {
  std::ifstream flux(fs::path(TN_SOURCE_DIR) / relatif);
  std::ostringstream texte;
  if (flux) texte << flux.rdbuf();
  return texte.str();
}

// The files a list written by the build names, a line each.
std::vector<std::string> FichiersListes(const char* liste) {
  std::ifstream flux(liste);
  EXPECT_TRUE(flux) << liste;
  std::vector<std::string> fichiers;
  for (std::string fichier; std::getline(flux, fichier);)
    if (!fichier.empty()) fichiers.push_back(fichier);
  return fichiers;
}

// The files a batch may join without their names meeting: no declaration, no macro outside their own
// namespace, so that wherever the batches split, a file sees only what it includes.
TEST(NomsInternes, FilesCompiledInBatchesDeclareNothingOutsideTheirOwnNamespace) {
  const std::vector<std::string> fichiers = FichiersListes(TN_LISTE_UNITES_PROPRES);
  for (const std::string& fichier : fichiers) {
    const std::string texte = LireSource(fichier);
    ASSERT_FALSE(texte.empty()) << fichier;
    for (const std::string& dehors : HorsDeSonEspace(texte))
      ADD_FAILURE() << fichier << " declares outside its own namespace (TN_FICHIER): " << dehors;
  }
  EXPECT_GT(fichiers.size(), 100u) << "the files compiled in batches were not listed";
}

// The program's files a batch may join: nothing another file could meet outside their own namespace.
TEST(NomsInternes, ProgramFilesCompiledInBatchesKeepTheirOwnNamesInTheirOwnNamespace) {
  const std::vector<std::string> fichiers = FichiersListes(TN_LISTE_UNITES_PROGRAMME);
  for (const std::string& fichier : fichiers) {
    const std::string texte = LireSource(fichier);
    ASSERT_FALSE(texte.empty()) << fichier;
    const std::string entete = LireSource(fs::path(fichier).replace_extension(".h"));
    for (const std::string& dehors : RencontrablesHorsDeSonEspace(texte, entete))
      ADD_FAILURE() << fichier << " declares outside its own namespace (TN_FICHIER): " << dehors;
  }
  EXPECT_GT(fichiers.size(), 200u) << "the program's files compiled in batches were not listed";
}

TEST(NomsInternes, NoTwoFilesOfATargetDefineOneNameForThemselves) {
  std::ifstream liste(TN_UNITES_PAR_CIBLE);
  ASSERT_TRUE(liste) << TN_UNITES_PAR_CIBLE;
  std::map<std::string, std::vector<std::string>> fichiersParCible;
  std::map<std::string, std::set<std::string>> nomsParFichier;
  std::string cible;
  std::string fichier;
  while (liste >> cible && std::getline(liste >> std::ws, fichier)) {
    fichiersParCible[cible].push_back(fichier);
    if (nomsParFichier.count(fichier) > 0) continue;
    const std::string texte = LireSource(fichier);
    ASSERT_FALSE(texte.empty()) << fichier;
    nomsParFichier[fichier] = NomsPropres(texte);
  }
  ASSERT_GT(fichiersParCible.size(), 10u) << "the targets' files were not listed";
  for (const std::string& conflit : Conflits(fichiersParCible, nomsParFichier)) ADD_FAILURE() << conflit;
}

}  // namespace TN_FICHIER
}  // namespace
}  // namespace tn
