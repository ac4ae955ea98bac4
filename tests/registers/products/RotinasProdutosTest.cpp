// The tax registers are reached by their menu keys, and the operation window's "+" buttons go
// through the dispatcher: a key no module registered yet gives its unknown-key message.
#include "registers/parties/CadastroTeste.h"

#include "registers/products/RotinasProdutos.h"
#include "registers/products/fiscal/FormOpNF.h"
#include "shell/RegistroRotinas.h"

#include <QToolButton>

namespace {

class RotinasProdutosTest : public CadastroTeste {};

TEST_F(RotinasProdutosTest, JanelasRegistradasPorChaveEBotoesMaisPeloDespacho)
{
    RegistrarRotinasProdutos();
    const struct {
        const char *chave, *classe;
    } rotinas[] = {{"formcfop", "TFormCFOP"},     {"formcadcst", "TFormCadCst"}, {"formcest", "TFormCEST"},
                   {"formncm", "TFormNCM"},       {"formregtrib", "TFormRegTrib"}, {"formbenef", "TFormBenef"},
                   {"formbenf", "TFormBenf"},     {"formgt", "TFormGT"},         {"formopnf", "TFormOpNF"},
                   {"formtribbenef", "TFormTribBenef"}};
    for (const auto &r : rotinas) {
        const RotinaRegistrada *registrada = LocalizarRotinaRegistrada(QString::fromLatin1(r.chave));
        ASSERT_TRUE(registrada) << r.chave;
        EXPECT_EQ(registrada->classe, QString::fromLatin1(r.classe));
    }

    RemoverRotinaRegistrada(QStringLiteral("formconta"));
    auto *j = abrir<TFormOpNF>();
    resp.responder(QStringLiteral("OK"));
    j->SpeedButton1->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Tela não encontrada: formconta"))) << resp.ultimoTexto().toStdString();
    delete j;
}

} // namespace
