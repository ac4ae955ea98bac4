/*
 * Checks the cash box rules: the last closing of a box, whether a posting date is allowed after
 * it, and the box assigned to the logged-in employee. ValidarDataLancamentoCaixa refuses by
 * throwing Excecao, and the variant for an edit shows the same message in a dialog and returns
 * false. Company and user come from the session globals, so tests set EmpresaAtual and
 * ParceiroUsuarioLogado before calling.
 */
#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "framework/business/RotinasCaixa.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QLineEdit>

namespace {
class RotinasCaixaTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        EmpresaAtual = 800;
        for (const char *sql : {
                 "insert into cx (cxcod, cxdes) values (1, 'CAIXA LOJA'), (2, 'CAIXA NOVO') on conflict do nothing",
                 // box 1 of company 800 closed up to 10/05/2024 in the afternoon; another company closed it later
                 "insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (800, 1, '2024-05-09 18:00'), "
                 " (800, 1, '2024-05-10 17:45'), (801, 1, '2024-06-30 18:00')"})
            ExecutarComando(QString::fromUtf8(sql));
    }
};
} // namespace

TEST_F(RotinasCaixaTest, UltimoFechamentoDaEmpresa)
{
    // Of the two closings of company 800 the later one counts, and the one of 30/06 is ignored
    // because it belongs to company 801.
    EXPECT_EQ(UltimoFechamentoCaixa(1), QDateTime(QDate(2024, 5, 10), QTime(17, 45)));
    // A box without closings yields a date far in the past instead of a null one, so later dates
    // pass the same comparison.
    EXPECT_EQ(UltimoFechamentoCaixa(2).date(), QDate(1500, 1, 1)); // never closed
}

TEST_F(RotinasCaixaTest, DataDeLancamento)
{
    // A null erro marks a case that must be accepted.
    struct Caso { int caixa; QDate data; const char *erro; };
    // The check works on whole days: the closing at 17:45 on 10/05 blocks all of that day, and
    // 11/05 is the first date allowed. A box number of 0 or less is refused even with a date that
    // would be allowed.
    const Caso casos[] = {
        {1, QDate(2024, 5, 10), "Data de Lançamento não permitida. Caixa fechado."}, // the closing's day itself
        {1, QDate(2024, 5, 1), "Data de Lançamento não permitida. Caixa fechado."},
        {1, QDate(2024, 5, 11), nullptr},
        {2, QDate(1900, 1, 1), nullptr},   // a box never closed takes every date
        {0, QDate(2024, 5, 11), "Informe o Caixa."},
        {-3, QDate(2024, 5, 11), "Informe o Caixa."},
    };
    for (const Caso &c : casos) {
        if (!c.erro) {
            EXPECT_TRUE(ValidarDataLancamentoCaixa(c.caixa, c.data)) << c.caixa;
            continue;
        }
        // Refusals arrive as exceptions, so the message is read in the catch; reaching ADD_FAILURE
        // means that the date was accepted.
        try {
            ValidarDataLancamentoCaixa(c.caixa, c.data);
            ADD_FAILURE() << "aceitou " << c.caixa;
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.erro));
        }
    }
}

TEST_F(RotinasCaixaTest, DataDeLancamentoPeloEdit)
{
    auto &r = RespondedorDialogos::instancia();
    QWidget janela;
    auto *edit = new QLineEdit(&janela);
    auto *outro = new QLineEdit(&janela);
    janela.show();
    // Focus starts on the other edit so that a move to the checked one can be seen.
    outro->setFocus();

    edit->setText(QStringLiteral("1"));
    EXPECT_TRUE(ValidarDataLancamentoCaixaEdit(edit, QDate(2024, 5, 11)));
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(ValidarDataLancamentoCaixaEdit(edit, QDate(2024, 5, 10)));
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Data de Lançamento não permitida. Caixa fechado.")));

    // Text that is no number is treated like a missing box, and focus goes to the edit so that the
    // user can correct it. focusWidget of the window reports this even when the window is not
    // active.
    edit->setText(QStringLiteral("abc"));
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(ValidarDataLancamentoCaixaEdit(edit, QDate(2024, 5, 11)));
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe o Caixa.")));
    EXPECT_EQ(janela.focusWidget(), edit);

    // a read-only edit is not focused
    outro->setFocus();
    // The empty read-only edit is refused with the same kind of dialog, but the focus must stay
    // where it was.
    edit->setReadOnly(true);
    edit->clear();
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(ValidarDataLancamentoCaixaEdit(edit, QDate(2024, 5, 11)));
    EXPECT_EQ(janela.focusWidget(), outro);
    EXPECT_EQ(r.naoEsperados(), 0);
}

TEST_F(RotinasCaixaTest, CaixaDoFuncionario)
{
    ExecutarComando(QStringLiteral("insert into par (parcod) values (61), (62) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into fun (funparcod, funcxcod) values (61, 2), (62, null) on conflict do nothing"));
    QLineEdit codigo, descricao;
    // Partner 61 is the employee of box 2, whose description comes from cx.
    ParceiroUsuarioLogado = 61;
    PreencherCaixaFuncionario(&codigo, &descricao);
    EXPECT_EQ(codigo.text(), QStringLiteral("2"));
    EXPECT_EQ(descricao.text(), QStringLiteral("CAIXA NOVO"));

    // The edits start with text because empty ones could not show the difference between untouched
    // and cleared.
    QLineEdit semCodigo(QStringLiteral("x")), semDescricao(QStringLiteral("y"));
    ParceiroUsuarioLogado = 62; // employee without a cash box: the edits stay as they were
    PreencherCaixaFuncionario(&semCodigo, &semDescricao);
    EXPECT_EQ(semCodigo.text(), QStringLiteral("x"));
    EXPECT_EQ(semDescricao.text(), QStringLiteral("y"));
}
