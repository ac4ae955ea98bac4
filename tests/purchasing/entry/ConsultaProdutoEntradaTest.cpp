// The entry's product list as its search dialog runs it: every column searched and sorted
// (the dialog's rewrite of the statement) finds the same rows in the same order as the
// product and packaging descriptions joined at each run; and the packaging's kept full
// description follows every change of either description.
#include "EntradaTeste.h"

#include "framework/db/Consulta.h"
#include "framework/search/OrdenacaoPesquisa.h"
#include "framework/search/PadraoPesquisa.h"
#include "purchasing/entry/ConsultasEntrada.h"

namespace {

const QString kDescricaoJuntada = QStringLiteral("cast(prodes || ' ' || uvedes as varchar(254))");

struct LinhasEntrada {
    QStringList linhas;    // every column as text, in the statement's order
    QStringList ordem;     // the sorted column alone, in that order
};

// The rows of a list statement with the typed pattern.
LinhasEntrada LinhasListaEntrada(const QString &sql, const QString &padrao, const QVariantList &valores, int colunaOrdem)
{
    TConsulta q(sql);
    q.definirParametros(QVariantList{padrao} + valores);
    q.abrir();
    LinhasEntrada r;
    for (; !q.eof(); q.proximo()) {
        QStringList l;
        for (int i = 0; i < q.quantidadeColunas(); ++i) l << q.texto(i);
        r.linhas << l.join(u'|');
        r.ordem << l.value(colunaOrdem);
    }
    return r;
}

class ConsultaProdutoEntradaTest : public EntradaTeste {};

TEST_F(ConsultaProdutoEntradaTest, CadaColunaBuscaComoADescricaoJuntada)
{
    // more rows than the dialog's 50
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proref, promarcascod) select 98400 + g, 'ITEM ' || (g % 7) || ' ' || g, 'R' || g, 9830 "
                                   "from generate_series(1, 60) g"));
    ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvedes, uveun, uvemult, uvedispentr) select 98400 + g, "
                                   "case when g % 3 = 0 then 'CAIXA' else 'FARDO' end, 'UN', 1 + g % 4, 'S' from generate_series(1, 60) g"));
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estcstpiscofinscod) select 9830, 98400 + g, '01' from generate_series(1, 60) g"));
    ExecutarComando(QStringLiteral("insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpemult) select 9831, 9830, 98400 + g, 1 "
                                   "from generate_series(1, 60) g"));
    for (const char *tipo : {"CO", "DC", "TR"}) {
        TContextoConsultaEntrada c;
        c.Empresa = Empresa;
        c.Parceiro = Fornecedor;
        c.TipoOperacao = QString::fromLatin1(tipo);
        const TSQLConsultaEntrada lista = ObterSQLConsultaEntrada(TCampoConsultaEntrada::Produto, 2, c);
        ASSERT_TRUE(lista.SQL.contains(QStringLiteral("uvedescompleta as Descrição")));
        const QString aberta = AcrescentarLimite(RemoverPontoVirgulaFinal(lista.SQL), 50, true);
        QString juntada = aberta;
        juntada.replace(QStringLiteral("uvedescompleta as Descrição"), kDescricaoJuntada + QStringLiteral(" as Descrição"));
        // the list as it opens ("%"), sorted by the description
        EXPECT_EQ(LinhasListaEntrada(aberta, QStringLiteral("%"), lista.Parametros, 2).linhas,
                  LinhasListaEntrada(juntada, QStringLiteral("%"), lista.Parametros, 2).linhas)
            << tipo;
        TConsulta campos(aberta);
        campos.definirParametros(QVariantList{QStringLiteral("%")} + lista.Parametros);
        campos.abrir();
        for (int i = 0; i < campos.quantidadeColunas(); ++i) {
            const QString coluna = campos.nomeColuna(i);
            for (bool descendente : {true, false}) {
                const QString nova = SQLBuscaNaColuna(aberta, coluna, descendente);
                const QString velha = SQLOrdenadoPorCampo(juntada, coluna, descendente);
                for (const QString &texto : {QString(), QStringLiteral("EM"), QStringLiteral("ITEM 3"), QStringLiteral("1")}) {
                    const QString padrao = PadraoPesquisa(texto, ColunaTexto(campos.tipoColuna(i)), coluna);
                    const LinhasEntrada novas = LinhasListaEntrada(nova, padrao, lista.Parametros, i);
                    const LinhasEntrada velhas = LinhasListaEntrada(velha, padrao, lista.Parametros, i);
                    const std::string caso = std::string(tipo) + ' ' + coluna.toStdString() + ' ' + texto.toStdString();
                    // the sorted column in the same order; the same rows wherever the order
                    // decides them (descriptions are unique; other columns repeat, and equal
                    // values may come in any order)
                    EXPECT_EQ(novas.ordem, velhas.ordem) << caso;
                    if (i == 2) EXPECT_EQ(novas.linhas, velhas.linhas) << caso;
                    else if (novas.linhas.size() < 50) {
                        QStringList a = novas.linhas, b = velhas.linhas;
                        a.sort();
                        b.sort();
                        EXPECT_EQ(a, b) << caso;
                    }
                    if (i == 2 && texto == QLatin1String("EM")) { EXPECT_EQ(novas.linhas.size(), 50) << caso; }
                }
            }
        }
    }
}

TEST_F(ConsultaProdutoEntradaTest, DescricaoCompletaSegueProdutoEEmbalagem)
{
    const auto descricao = [](int embalagem) {
        return SelecionarValor(QStringLiteral("select uvedescompleta from uve where uvecod = :0"), embalagem).toString();
    };
    EXPECT_EQ(descricao(98301), QStringLiteral("ARROZ ENTRADA FARDO 6X5KG"));
    EXPECT_EQ(descricao(98303), QStringLiteral("FEIJAO ENTRADA CAIXA 10"));
    // the product's description reaches every packaging of it
    ExecutarComando(QStringLiteral("update pro set prodes = 'FEIJAO PRETO' where procod = 98302"));
    EXPECT_EQ(descricao(98302), QStringLiteral("FEIJAO PRETO UNIDADE"));
    EXPECT_EQ(descricao(98303), QStringLiteral("FEIJAO PRETO CAIXA 10"));
    // the packaging's own description, and its move to another product
    ExecutarComando(QStringLiteral("update uve set uvedes = 'CAIXA 12' where uvecod = 98303"));
    EXPECT_EQ(descricao(98303), QStringLiteral("FEIJAO PRETO CAIXA 12"));
    ExecutarComando(QStringLiteral("update uve set uveprocod = 98301 where uvecod = 98303"));
    EXPECT_EQ(descricao(98303), QStringLiteral("ARROZ ENTRADA CAIXA 12"));
    // a write of the column itself is recomputed
    ExecutarComando(QStringLiteral("update uve set uvedescompleta = 'OUTRA' where uvecod = 98301"));
    EXPECT_EQ(descricao(98301), QStringLiteral("ARROZ ENTRADA FARDO 6X5KG"));
    // cut to 254 characters, as the list's cast did
    ExecutarComando(QStringLiteral("update pro set prodes = repeat('A', 250) where procod = 98304"));
    EXPECT_EQ(descricao(98305), QString(250, u'A') + QStringLiteral(" LAT"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from uve join pro on procod = uveprocod "
                                    "where uvedescompleta is distinct from cast(prodes || ' ' || uvedes as varchar(254))")),
              0);
}

} // namespace
