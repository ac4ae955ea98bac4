// Fixture of the file-local names check: with Segundo.cpp, one target whose units repeat
// file-local names (never compiled; tests/scripts/verificar-nomes-teste.sh reads it).
#include <QString>

namespace {

constexpr int kLimite = 10;
using Lista = QList<int>;
struct Linha {
    int valor = 0;
};
QString rotulo(const QString &texto, int largura = 3)
{
    return texto.left(largura);
}
// an overload of Segundo.cpp's: other parameter types, allowed
int medida(int a) { return a; }
// a string holding braces and a comment marker does not open a scope
const char *const kModelo = "{ // }";

enum Cor { kAzul, kVerde = 2 };

} // namespace

static int contador = 0;

namespace zv::relatorio {
namespace {
int largura() { return 80; }
} // namespace
} // namespace zv::relatorio

int Publica() { return kLimite + contador + zv::relatorio::largura() + medida(1) + rotulo(QString()).size(); }
