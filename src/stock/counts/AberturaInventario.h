#pragma once
// Opening an inventory (stock count) of a company, apart from any window: the checks a full
// inventory must pass, then, in one transaction, the header (its number by RETURNING; the
// one-open-per-company index refuses a second station), the items of the products that the
// filters choose and the lot lines of every lot of the company's products.
#include "framework/core/Excecao.h"
#include "framework/db/FiltroSQL.h"

#include <QList>
#include <QString>
#include <QStringList>

// The filters as typed: each code edit's text ("" for none); the product edit may read
// "VÁRIOS", the chosen products then in `produtos`.
struct TFiltroInventario {
    QString produto;
    QList<int> produtos;
    QString fornecedor;
    QString aplicacao;
    QString departamento;
    QString secao;
    QString categoria;
    QString subcategoria;
    QString marca;
    QString familia;
    bool disponiveisVenda = false;
};

// A typed filter code that is not a code: the window shows the message on that field.
class ErroFiltroInventario : public Excecao {
public:
    ErroFiltroInventario(QString mensagem, QString campo) : Excecao(std::move(mensagem)), m_campo(std::move(campo)) {}
    const QString &campo() const { return m_campo; }   // the member name of TFiltroInventario

private:
    QString m_campo;
};

inline constexpr const char *kProdutoVarios = "VÁRIOS";

// The " and ..." conditions on est and pro of every filter but the product (the supplier as
// the principal one); bad codes raise ErroFiltroInventario.
TFiltroSQL CondicoesFiltroInventario(const TFiltroInventario &f);

// The messages of the opening checks that fail, in order (empty: the opening may go on).
QStringList VerificarAberturaInventario(int empresa, bool rotativo);

// Opens the inventory and answers its number. Raises (nothing written) with "Primeiramente
// finalize o processo de contagem que está aberto!" when the company has one open, with the
// no-product message when the filters choose nothing, ErroFiltroInventario for a bad code.
int AbrirInventario(int empresa, int funcionario, bool rotativo, const TFiltroInventario &filtro, const void *dono);
