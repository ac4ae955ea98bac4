// The code edits of the anticipation, the payment with received documents and the cash
// reversal take digits only; a blank still opens their list.
#include "BaixaTeste.h"

#include "finance/cash/FormAntTit.h"
#include "finance/cash/FormEstornoCaixa.h"
#include "finance/cash/FormPagDoc.h"
#include "support/RespondedorDialogos.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

namespace baixa_teste {
namespace {

class EdicaoCodigosCaixaTest : public BaseBaixa {
protected:
    void SetUp() override
    {
        BaseBaixa::SetUp();
        UsuarioLogado = QStringLiteral("zorvane");
    }
};

TEST_F(EdicaoCodigosCaixaTest, CodigosSoAceitamDigitos)
{
    auto antecipacao = std::make_unique<TFormAntTit>();
    auto pagamento = std::make_unique<TFormPagDoc>();
    auto estorno = std::make_unique<TFormEstornoCaixa>();
    pagamento->Novo();   // the payment's edits take input while an operation is open
    pagamento->GroupDiferenca->setEnabled(true);   // as when both lists have rows and a difference
    const struct {
        const char *onde;
        QLineEdit *edit;
    } casos[] = {
        {"antecipação: caixa", antecipacao->EditCxCod},
        {"pagamento: caixa a pagar", pagamento->EditPagCxCod},
        {"pagamento: caixa a receber", pagamento->EditRecCxCod},
        {"pagamento: caixa da diferença", pagamento->EditDifCxCod},
        {"pagamento: cobrança", pagamento->EditTCCod},
        {"pagamento: conta", pagamento->EditConta},
        {"pagamento: centro de custo", pagamento->EditCC_id},
        {"estorno de caixa: caixa", estorno->EditCxCod},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.onde);
        c.edit->clear();
        QTest::keyClicks(c.edit, QStringLiteral("a1b-2"));
        EXPECT_EQ(c.edit->text(), QStringLiteral("12"));
    }
}

} // namespace
} // namespace baixa_teste
