// The stock relation: one row per packaging in its unit, principal supplier by left join,
// out-of-line products never listed, filters bound and a bad code named.
#include "InventarioTeste.h"

#include "stock/counts/AberturaInventario.h"
#include "stock/reports/RelacaoEstoque.h"

namespace {

// Reduces a whole stock listing to one string, so each case is a single comparison. A filter goes
// through SQLRelacaoEstoque, the resulting SQL runs with its bound values, and the rows are
// compared in the order the query returned them.
class RelacaoEstoqueTest : public InventarioTeste {
protected:
    // A row reads code/packaging=stock/available/supplier and rows are joined by commas, so a
    // wrong order fails as surely as a wrong figure. No rows at all give "", which the zerado case
    // expects.
    static QString linhas(const TFiltroRelacaoEstoque &f)
    {
        const TFiltroSQL s = SQLRelacaoEstoque(f);
        auto q = AbrirConsulta(s.sql, s.valores);
        QStringList r;
        for (q->primeiro(); !q->eof(); q->proximo())
            r << QString::number(q->inteiro(QStringLiteral("Código"))) + u'/' + q->texto(QStringLiteral("Embalagem")) + u'=' +
                     q->decimal(QStringLiteral("Qtde")).paraTexto() + u'/' + q->decimal(QStringLiteral("Qtde. Disp.")).paraTexto() + u'/' +
                     QString::number(q->inteiro(QStringLiteral("parcod")));
        return r.join(u',');
    }
};

TEST_F(RelacaoEstoqueTest, FiltrosEEmbalagens)
{
    // A second packaging of 72001 with multiplier 5: its 10 units must be listed as 10 / 5 = 2
    // bales.
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvedispven, uvetipo, uvecodbar) "
                                   "values (720015, 72001, 'FARDO', 'FD', 5, 'S', 'A', '')"));
    struct Caso {
        const char *nome;
        TFiltroRelacaoEstoque f;
        const char *esperado;
    };
    TFiltroRelacaoEstoque empresa;
    empresa.empresa = QStringLiteral("7200");
    empresa.ordem = 0;
    TFiltroRelacaoEstoque alternativa = empresa;
    alternativa.embalagem = 2;
    TFiltroRelacaoEstoque fornecedor = empresa;
    fornecedor.fornecedor = QStringLiteral("7290");
    fornecedor.embalagem = 1;
    TFiltroRelacaoEstoque zerado = empresa;
    zerado.qtde = 2;
    const QList<Caso> casos = {
        {"empresa", empresa, "72001/UNIDADE=10/10/7290,72001/FARDO=2/2/7290,72002/UNIDADE=20/15/7290,72003/UNIDADE=30/30/7290,72004/SEM=1/1/0"},
        {"alternativa", alternativa, "72001/FARDO=2/2/7290"},
        {"fornecedor", fornecedor, "72001/UNIDADE=10/10/7290,72002/UNIDADE=20/15/7290,72003/UNIDADE=30/30/7290"},
        {"zerado", zerado, ""},
    };
    // Must run before the loop, since the first case expects the new name. 72004 is also the row
    // without a supplier, read as 0.
    ExecutarComando(QStringLiteral("update uve set uvedes = 'SEM' where uveprocod = 72004"));
    for (const Caso &c : casos) EXPECT_EQ(linhas(c.f), QString::fromLatin1(c.esperado)) << c.nome;
}

TEST_F(RelacaoEstoqueTest, CodigoInvalidoNomeiaOCampo)
{
    TFiltroRelacaoEstoque f;
    f.marca = QStringLiteral("1;drop table est");
    // Only the SQL is built here, never run, so the bad code has to be refused at this step;
    // reaching ADD_FAILURE means it was accepted.
    try {
        SQLRelacaoEstoque(f);
        ADD_FAILURE();
    } catch (const ErroFiltroInventario &e) {
        EXPECT_EQ(e.campo(), QStringLiteral("marca"));
    }
}

} // namespace
