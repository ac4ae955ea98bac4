// The help of the cash and collection windows: the windows whose toolbar has "A&juda" show it,
// and the button (like F1) opens the window's own topic.
#include "BaixaTeste.h"

#include "finance/cash/FormBorDoc.h"
#include "finance/cash/FormGerCartDoc.h"
#include "finance/cash/FormImprBol.h"
#include "finance/cash/FormImprDP.h"
#include "finance/cash/FormImprPromissoria.h"
#include "finance/cash/FormPagDoc.h"
#include "finance/cash/FrmPagCheque.h"
#include "finance/titles/documents/FormRenDoc.h"
#include "support/RespondedorDialogos.h"

#include <QAbstractButton>
#include <functional>
#include <memory>

namespace baixa_teste {
namespace {

// Each row builds one window, compares the help topic it reports and then clicks its help button,
// so the topic shown must agree with the one reported. SetUp sets the login before a window is
// built.
class AjudaJanelasCaixaTest : public BaseBaixa {
protected:
    void SetUp() override
    {
        BaseBaixa::SetUp();
        UsuarioLogado = QStringLiteral("zorvane");
    }
};

TEST_F(AjudaJanelasCaixaTest, BotaoAjudaAbreOTopicoDaJanela)
{
    const struct {
        const char *janela;
        // A factory instead of a ready window: each one is built inside its own iteration, after
        // SetUp, and destroyed before the next is created.
        std::function<TFormBase *()> criar;
        bool comBotao;
        int topico;
    } casos[] = {
        {"renegociação de vales", [] { return new TFormRenDocVale; }, true, 61},
        {"renegociação a receber", [] { return new TFormRenDocCReceb; }, true, 61},
        {"pagamento com documentos", [] { return new TFormPagDoc; }, true, 61},
        {"pagamento com cheque", [] { return new TFrmPagCheque; }, true, 61},
        {"borderô", [] { return new TFormBorDoc; }, true, TFormBase::TopicoAjuda},
        {"carteiras", [] { return new TFormGerCartDoc; }, true, TFormBase::TopicoAjuda},
        {"boletos", [] { return new TFormImprBol; }, true, 86},
        {"duplicatas", [] { return new TFormImprDP; }, true, 86},
        {"promissórias", [] { return new TFormImprPromissoria; }, false, 9},
    };
    auto &r = RespondedorDialogos::instancia();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.janela);
        std::unique_ptr<TFormBase> w(c.criar());
        EXPECT_EQ(w->topicoAjudaJanela(), c.topico);
        auto *botao = w->findChild<QAbstractButton *>(QStringLiteral("tbAjuda"));
        // A window without the button still has its topic checked above; the button may be absent
        // or just hidden, and the click is skipped.
        if (!c.comBotao) {
            EXPECT_TRUE(!botao || botao->isHidden());
            continue;
        }
        ASSERT_NE(botao, nullptr);
        EXPECT_FALSE(botao->isHidden());
        EXPECT_EQ(botao->text(), QStringLiteral("A&juda"));
        // Answers and texts left by the previous window are dropped, so the text read after the
        // click belongs to this one. For topic 61 it must end in "tópico 61."; the end is compared
        // because other text may come before it.
        r.limpar();
        r.responder(QStringLiteral("OK"));
        botao->click();
        EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Ajuda não disponível para o tópico %1.").arg(c.topico))) << r.ultimoTexto().toStdString();
    }
}

} // namespace
} // namespace baixa_teste
