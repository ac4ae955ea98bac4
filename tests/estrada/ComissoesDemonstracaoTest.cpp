// The commission road over the demo: the first representative's category has its commission
// line for the first product with a commission category, equal to what the order windows read
// (crce); saving the category again keeps both equal; the current month recalculated twice
// (the second run changes nothing); the commission report shows the first representative with
// the open voucher deducted.
#include "EstradaTeste.h"

#include "commercial/commissions/RecalculoComissao.h"
#include "commercial/commissions/RelatorioComissao.h"
#include "commercial/commissions/TabelasComissao.h"

namespace {

class ComissoesDemonstracaoTest : public EstradaTeste {};

TEST_F(ComissoesDemonstracaoTest, TabelasRecalculoERelatorio)
{
    const int rca = PrimeiroRepresentante();
    // the first product that has a commission category in the company
    const int produto = Contar(QStringLiteral("select min(estprocod) from est where estempparcod = :0 and estdispven = 'S' and estcecod is not null"),
                               Empresa);
    const int categoria = Contar(QStringLiteral("select rcacrcod from rca where rcaparcod = :0"), rca);
    ASSERT_GT(categoria, 0);
    const QString linha = QStringLiteral("select m.comissperccom || '=' || c.crceperccom from est e "
                                         "join comissao m on m.comisssta = 'A' and m.comisscatcomcod = :0 and m.comisscecod = e.estcecod "
                                         "and m.comissempparcod = e.estempparcod "
                                         "join crce c on c.crcecrcod = m.comisscatcomcod and c.crcececod = m.comisscecod and c.crceempparcod = m.comissempparcod "
                                         "where e.estprocod = :1 and e.estempparcod = 1");
    const QString antes = Texto(linha, QVariantList{categoria, produto});
    ASSERT_FALSE(antes.isEmpty()) << "categoria " << categoria << " produto " << produto << " ce "
                                  << Texto(QStringLiteral("select coalesce(estcecod::text, 'null') from est where estprocod = :0 and estempparcod = 1"), produto).toStdString()
                                  << " linhas " << Contar(QStringLiteral("select count(*) from comissao where comisscatcomcod = :0"), categoria)
                                  << " crce " << Contar(QStringLiteral("select count(*) from crce where crcecrcod = :0"), categoria);
    EXPECT_EQ(antes.section(u'=', 0, 0), antes.section(u'=', 1, 1));
    GravarComissoes(categoria, LerComissoes(categoria), {}, UsuarioDemo);
    EXPECT_EQ(Texto(linha, QVariantList{categoria, produto}), antes);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from crce c where not exists (select 1 from comissao m where m.comisssta = 'A' "
                                    "and m.comisscatcomcod = c.crcecrcod and m.comisscecod = c.crcececod and m.comissempparcod = c.crceempparcod "
                                    "and m.comissperccom = c.crceperccom)")),
              0);

    const QDate hoje = DataHoraServidor().date();
    EXPECT_EQ(RecalcularComissao(Empresa, QDate(hoje.year(), hoje.month(), 1), hoje).codigo, 1);
    const RetornoRecalculoComissao r = RecalcularComissao(Empresa, QDate(hoje.year(), hoje.month(), 1), hoje);
    EXPECT_EQ(r.mens, QStringLiteral("Itens de pedido alterados: 0\nItens de nota fiscal alterados: 0"));

    // a sale of the first representative today, so that the report lists it
    ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfrcaparcod, nfcadhorario, nfdtemi) "
                                   "select 1, :0, 992001, 'T', 'IM', (select min(opnfcod) from opnf where opnftopnfcod = 'VE'), :1, localtimestamp, "
                                   "current_date"),
                    {PrimeiroCliente(), rca});
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfiqtde, nfivl, nfipcrceperccom) select nfcod, :0, 1, 100, 2 from nf "
                                   "where nfempparcod = 1 and nfnum = 992001 and nfserie = 'T'"),
                    produto);
    const QList<ResumoComissaoRCA> resumo = LerResumoComissao({hoje, hoje, Empresa, 0});
    const ResumoComissaoRCA *meu = nullptr;
    for (const ResumoComissaoRCA &l : resumo)
        if (l.fat_rca_cod == rca) meu = &l;
    ASSERT_NE(meu, nullptr);
    EXPECT_GE(meu->vl_fat, Decimal(100));
    EXPECT_EQ(meu->vl_vale, Decimal(80));
    EXPECT_EQ(meu->vl_com_pag, meu->vl_com_fat - meu->vl_com_dc - meu->vl_vale);
}

} // namespace
