// Gift campaigns: both lists required, the name of a registered campaign refused, the save of
// the campaign with its lists in one transaction, which the product searches then read
// through brinde/brindei, and the delete of the three in one transaction.
#include "registers/parties/CadastroTeste.h"
#include "support/Digitacao.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "pricing/promotions/DMBrinde.h"
#include "pricing/promotions/FormBrinde.h"

#include <QDateEdit>
#include <QLineEdit>

namespace {

// Both tests share this fixture: a logged-in user and a few rows under fixed codes, which the
// expectations below repeat literally.
class BrindeTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // The stored campaign is looked up with promo_funparcod = 1, so the user must be set
        // before a save takes place.
        ParceiroUsuarioLogado = 1;
        // SetUp runs before each test, and "on conflict do nothing" lets the inserts meet rows
        // that already exist. The registered name goes into camp, not promo, so the name refusal
        // tested below has to come from a look at camp.
        for (const char *c : {"insert into pro (procod, prodes) values (26751, 'ARROZ 26751'), (26752, 'FEIJAO 26752') on conflict do nothing",
                              "insert into camp (campcod, campdes) values (26750, 'CAMPANHA REGISTRADA') on conflict do nothing"})
            ExecutarComando(QString::fromLatin1(c));
    }
};

TEST_F(BrindeTest, ListasNomeGravacaoEExclusao)
{
    TDMBrinde dm(nullptr);
    dm.Incluir();
    dm.Q.campo(QStringLiteral("promo_des")).definirValor(QStringLiteral("CAMPANHA REGISTRADA"));
    // Just the required list is filled here, and the name is already taken too. The message
    // expected is the one about the lists, so the lists are checked before the name.
    dm.GravarProduto(dm.QueryPromoi, 26751);
    const QDate hoje = QDate::currentDate();
    try {
        dm.Salvar(hoje, hoje);
        // A save that returns normally would skip the catch and let the test pass, so reaching
        // this line has to count as a failure.
        ADD_FAILURE() << "saved without bonus products";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Insira os produtos Requeridos"));
    }
    EXPECT_TRUE(dm.Q.editando()) << "the campaign stays in editing";
    dm.GravarProduto(dm.QueryPromob, 26751);   // a product may be required and bonus
    dm.GravarProduto(dm.QueryPromoi, 26751);   // entered again: the list keeps one row
    EXPECT_EQ(dm.QueryPromoi.quantidadeRegistros(), 1);
    try {
        dm.Salvar(hoje, hoje);
        ADD_FAILURE() << "saved with the name of a registered campaign";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Ja existe uma Promoção com esse nome por favor insira outo nome"));
    }
    // The same record is still in editing after two refusals, so a new name and one more product
    // are enough. The required list then holds 26751 and 26752 (2 rows) and the bonus list 26751
    // (1 row).
    dm.Q.campo(QStringLiteral("promo_des")).definirValor(QStringLiteral("LEVE 10 GANHE 1"));
    dm.GravarProduto(dm.QueryPromoi, 26752);
    // A day on either side of today keeps the database's current_date inside the campaign's
    // period, which the brinde query below depends on.
    dm.Salvar(hoje.addDays(-1), hoje.addDays(1));
    const int c = dm.Codigo();
    ASSERT_GT(c, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from promo where promo_id = :0 and promo_funparcod = 1 and promo_dcad is not null"), c), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from promoi where promoi_promo_id = :0"), c), 2);
    // min() reduces the answer to one code. It equals c as long as no other running campaign with
    // product 26752 has a lower code.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from promob where promob_promo_id = :0"), c), 1);
    // the running campaign marks its required products where the product searches look
    EXPECT_EQ(Contar(QStringLiteral("select min(brindeibrindecod) from brinde join brindei on brindeibrindecod = brindecod "
                                    "where brindeiprocod = 26752 and current_date between brindedtini and brindedtfim")),
              c);
    // Excluir is called on the class with the code alone, so it does not depend on what dm has
    // open.
    TDMBrinde::Excluir(c);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from promo where promo_id = :0"), c), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from promoi where promoi_promo_id = :0"), c), 0);
}

TEST_F(BrindeTest, JanelaAdicionaProdutos)
{
    // the company sells both products; the second has a packaging barcode
    ExecutarComando(QStringLiteral("insert into regtrib (regtribcod) values (1) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (26759, 'EMPRESA 26759') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into emp (empparcod, empregtribcod) values (26759, 1) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod) values (26759, 26751), (26759, 26752) on conflict do nothing"));
    // The barcode belongs to packaging 267521, whose uveprocod is 26752. That link is what turns
    // the typed barcode into a product further down.
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvemult, uvecom, uve_cod_barras) values (267521, 26752, 1, 'S', '7890000267521') "
                                   "on conflict do nothing"));
    // EmpresaAtual is shared session state. It is kept here and put back at the end, because the
    // product lookup in the window works for the current company.
    const int empresa = EmpresaAtual;
    EmpresaAtual = 26759;
    QPointer<TFormBrinde> j = abrir<TFormBrinde>();
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Manutenção de Campanhas"));
    // The product field is closed until "tbNovoClick" starts a campaign, so the typing below has
    // to come after it.
    EXPECT_FALSE(j->EditProReqCod->isEnabled());
    j->tbNovoClick();
    ASSERT_TRUE(j->EditProReqCod->isEnabled());
    // The answer is prepared before the call, because the message box opens inside
    // AdicionarProduto and waits for it.
    resp.responder(QStringLiteral("OK"));
    EXPECT_FALSE(j->AdicionarProduto(true));
    // Section -1 is the text after the last line break, so whatever the box shows above the
    // message does not matter.
    EXPECT_EQ(resp.ultimoTexto().section(QLatin1Char('\n'), -1), QStringLiteral("Informe o produto."));
    j->EditProReqCod->setText(QStringLiteral("26751"));
    // The argument picks the side: true reads EditProReqCod and fills QueryPromoi, false reads
    // EditProOfeCod and fills QueryPromob. A successful add empties the field for the next
    // product.
    EXPECT_TRUE(j->AdicionarProduto(true));
    EXPECT_TRUE(j->EditProReqCod->text().isEmpty());
    EXPECT_EQ(j->DM->QueryPromoi.quantidadeRegistros(), 1);
    // a packaging barcode of a product the company sells gives its product
    j->EditProOfeCod->setText(QStringLiteral("7890000267521"));
    EXPECT_TRUE(j->AdicionarProduto(false));
    EXPECT_EQ(j->DM->QueryPromob.quantidadeRegistros(), 1);
    // The row stores the product code 26752, neither the barcode typed nor the packaging code
    // 267521.
    EXPECT_EQ(j->DM->QueryPromob.campo(QStringLiteral("promob_procod")).inteiro(), 26752);
    EmpresaAtual = empresa;
    // The campaign is given up without a save, so the rows added in the window are not stored.
    j->dataSet()->cancelar();
    j->close();
}

} // namespace
