// Fixture of the file-local names check: see Primeiro.cpp.
#include <QString>

namespace {

const int kLimite = 20;
typedef QList<double> Lista;
class Linha {
public:
    int valor() const { return 1; }
};
QString rotulo(const QString &outro, int colunas)
{
    return outro.right(colunas);
}
// other parameter types: an overload, allowed
int medida(double a) { return int(a); }
// a name of a named namespace elsewhere: no clash with zv::relatorio's
int largura() { return 132; }

enum { kVermelho, kVerde };

} // namespace

static void contador() {}

namespace zv::relatorio {
namespace {
int largura() { return 80; }
} // namespace
} // namespace zv::relatorio

int Outra() { return kLimite + largura() + zv::relatorio::largura() + medida(1.0) + rotulo(QString(), 1).size(); }
