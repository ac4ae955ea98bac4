#pragma once
// The product listing of the product window ("Consulta"): the company's products with their
// principal packaging, principal supplier, classification and in-state ICMS data, narrowed by
// the filters given. Every typed code is bound; none enters the statement's text. The same
// statement feeds the grid, the export and the printed report "RelPro".
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

struct FiltrosListagemProdutos {
    int fornecedor = 0;
    enum TipoFornecedor { Todos, Principal, Alternativo } tipoFornecedor = Todos;
    int departamento = 0, secao = 0, categoria = 0, subcategoria = 0;
    enum ForcaVendas { Indiferente, Sim, Nao } forcaVendas = Indiferente;
    int categoriaComissao = 0, aplicacao = 0, familia = 0;

    // As NAME=value pairs for the report, and back.
    QStringList nomes() const;
    QStringList valores() const;
    static FiltrosListagemProdutos DosParametros(const std::function<QString(const QString &)> &valor);
};

// The statement of the company's listing; `argumentos` receives the values in order.
QString SQLListagemProdutos(int empresa, const FiltrosListagemProdutos &filtros, QVariantList &argumentos);

// While one lives, "RelPro" prints the rows a window hands over (its grid as shown, titles and
// cells) instead of running its own statement; ImprimirRAV draws at once, so a window makes
// one around its call.
class TLinhasRelPro {
public:
    TLinhasRelPro(const QStringList &titulos, const QList<QStringList> &linhas);
    ~TLinhasRelPro();
    TLinhasRelPro(const TLinhasRelPro &) = delete;
    TLinhasRelPro &operator=(const TLinhasRelPro &) = delete;
};

// The report "RelPro" registered with the reports drawn in code (once, at start-up).
void RegistrarRelatorioRelPro();
