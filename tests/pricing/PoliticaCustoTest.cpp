// The real cost of an entry and the price dialog, through what the earlier modules reach.
#include "framework/business/CustoProduto.h"
#include "framework/business/DuvidaPreco.h"
#include "pricing/FormDuvida.h"
#include "pricing/RotinasPreco.h"

#include <gtest/gtest.h>

namespace {

// Parses from text so that a value such as 0.925 never passes through binary floating point.
Decimal D(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

TEST(PoliticaCustoTest, CustoRealDeduzOsCreditosAproveitados)
{
    RegistrarRotinasPreco();
    const struct {
        const char *caso;
        bool icms, piscofins;
        const char *creditoICMS, *creditoPIS, *custoReal;
    } casos[] = {
        {"sem aproveitamento", false, false, "1.2", "0.925", "11.5"},
        {"só ICMS", true, false, "1.2", "0.925", "10.3"},
        {"só PIS/COFINS", false, true, "1.2", "0.925", "10.575"},
        {"ambos, créditos em 4 casas", true, true, "1.23456", "0.92504", "9.3404"},
    };
    for (const auto &c : casos) {
        // A new policy for each case keeps the previous row's values and flags out of this one.
        auto p = CriarPoliticaCusto();
        // 10 + IPI 1 + freight 0,50 + other 0,20 + supplier's other 0,30 - discount 1 + ST 0,50 = 11,50
        p->definirValorItem(D("10"));
        p->definirIPI(D("1"));
        p->definirFrete(D("0.5"));
        p->definirOutrasDespesas(D("0.2"));
        p->definirOutrasDespesasFornecedor(D("0.3"));
        p->definirDesconto(D("1"));
        p->definirST(D("0.5"));
        // Credits are given even where the flags are false, so the first row shows that they are
        // ignored, not missing.
        p->definirCreditoICMS(D(c.creditoICMS));
        p->definirCreditoPISCOFINS(D(c.creditoPIS));
        p->definirAproveitaCreditoICMS(c.icms);
        p->definirAproveitaCreditoPISCOFINS(c.piscofins);
        EXPECT_EQ(p->custoCompra().paraTexto(), QStringLiteral("11.5")) << c.caso;
        EXPECT_EQ(p->custoReal().paraTexto(), QString::fromLatin1(c.custoReal)) << c.caso;
    }
}

TEST(PoliticaCustoTest, DialogoDoPrecoEscondeGruposVazios)
{
    RegistrarRotinasPreco();
    auto criado = CriarFormDuvida();
    // The cast reaches the dialog's panels; criado stays the owner, so f must not outlive it.
    auto *f = dynamic_cast<TFormDuvida *>(criado.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Informações sobre o Preço do Produto."));
    f->definirLivro(QStringLiteral("Livro 1 - SP"));
    f->definirColuna(QStringLiteral("Coluna 2 - PRAZO"));
    f->definirPreco(QStringLiteral("Preço Final: 12,50"));
    f->ajustarGrupos();
    // isHidden reads the panel's own state; isVisible would be false throughout, since the dialog
    // is not shown here.
    EXPECT_FALSE(f->PanelLivro->isHidden());
    EXPECT_TRUE(f->PanelPromocao->isHidden());
    EXPECT_FALSE(f->PanelColuna->isHidden());
    EXPECT_TRUE(f->PanelInfo->isHidden());
    EXPECT_FALSE(f->PanelPrecoFinal->isHidden());
    // the column's warning alone keeps the column group
    f->definirColuna(QString());
    f->definirInformacao(QStringLiteral("Os preços podem aparecer zerados."));
    // A second call works the groups out afresh: PanelInfo, hidden by the first, comes back once
    // it has text.
    f->ajustarGrupos();
    EXPECT_FALSE(f->PanelColuna->isHidden());
    EXPECT_FALSE(f->PanelInfo->isHidden());
    EXPECT_EQ(f->MemoINFO->toPlainText(), QStringLiteral("Os preços podem aparecer zerados."));
}

} // namespace
