// Manual cash entries: direction by account, the refusals of a change, the closing check
// under the box's lock, reversal through the exclusion handler of "formlanccx", the window.
#include "LivroCaixaTeste.h"

#include "finance/cash/FormLancCXMV.h"
#include "finance/cash/LancamentoCaixa.h"
#include "finance/cash/RotinasCaixaFinanceiro.h"
#include "framework/core/Excecao.h"
#include "sales/orders/FormExc.h"
#include "sales/orders/RegistroExclusao.h"
#include "support/RespondedorDialogos.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace livro_caixa_teste {

namespace {

// These ids are repeated as literals in the inserts of SetUp, so the two places have to change
// together.
constexpr int ContaDespesa = 7692;
constexpr int CentroCusto = 7690;
constexpr int TipoManual = 1;

// Adds an expense account and a cost centre to the cash book set-up. Together with the revenue
// account used below, they let a test choose the direction of an entry by its account.
class LancamentoCaixaTest : public BaseLivroCaixa {
protected:
    void SetUp() override
    {
        BaseLivroCaixa::SetUp();
        RespondedorDialogos::instancia().limpar();
        UsuarioLogado = QStringLiteral("zorvane");
        // "on conflict do nothing" lets the set-up run again when the rows are already there. The
        // 'D' in conta_tipo is what later makes entries on this account debits.
        for (const char *sql : {
                 "insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_status, conta_gc_id)"
                 " values (7692, 'DESPESA LANC', '9.2', 'D', 'A', 'A', 0) on conflict do nothing",
                 "insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (7690, 'CENTRO LANC', 0) on conflict do nothing"})
            ExecutarComando(QString::fromLatin1(sql));
    }
    // Builds an entry that Gravar accepts as it stands, so a test can spoil one field and know
    // which rule refused it. The code is left unset, which makes the save an insertion; a test
    // that wants a change fills in codigo.
    static TLancamentoManual Entrada(int conta, const char *valor, const QDate &dia, int caixa = CaixaB)
    {
        TLancamentoManual l;
        l.empresa = Empresa;
        l.tipoMovimento = TipoManual;
        l.documento = QStringLiteral("DOC1");
        l.caixa = caixa;
        l.valor = D(valor);
        l.conta = conta;
        l.centroCusto = CentroCusto;
        l.conciliacao = dia;
        l.observacao = QStringLiteral("nota do lançamento");
        return l;
    }
    static int Contar(const QString &sql, const QVariant &a = QVariant()) { return SelecionarValor(sql, a).toInt(); }
};

TEST_F(LancamentoCaixaTest, NaturezaPelaContaHistoricoENota)
{
    TLancamentoCaixa servico;
    // The entry carries no direction of its own: the D checked below comes from the expense
    // account, and the C of the second entry from the revenue account.
    const int despesa = servico.Gravar(Entrada(ContaDespesa, "45.10", Dia(5)));
    TLancamentoManual receita = Entrada(ContaReceita, "12", Dia(5));
    receita.parceiro = Cliente;
    const int credito = servico.Gravar(receita);
    const TLancamentoGravado d = servico.Carregar(Empresa, despesa);
    EXPECT_EQ(d.natureza, QStringLiteral("D"));
    EXPECT_EQ(d.valor, D("45.10"));
    EXPECT_EQ(d.status, QStringLiteral("B"));
    EXPECT_EQ(d.observacao, QStringLiteral("nota do lançamento"));
    EXPECT_EQ(servico.Carregar(Empresa, credito).natureza, QStringLiteral("C"));
    EXPECT_EQ(servico.Carregar(Empresa, credito).parceiro, Cliente);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmvs where cxmvscxmvcod = :0 and cxmvsobs = 'Lancamento no Caixa'"), despesa), 1);
    // a save that changes nothing still writes a history row
    TLancamentoManual mesma = Entrada(ContaDespesa, "45.10", Dia(5));
    // With the code filled in, the same save becomes a change of the stored movement.
    mesma.codigo = despesa;
    servico.Gravar(mesma);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmvs where cxmvscxmvcod = :0 and cxmvsobs = 'Lancamento no Caixa'"), despesa), 2);
    // changing the account to a revenue turns the direction; the balance follows to the cent
    mesma.conta = ContaReceita;
    servico.Gravar(mesma);
    // With both entries as credits the balance is 45.10 + 12 = 57.10; before the change it was 12
    // - 45.10 = -33.10. The function gives the balance before a date, so day 6 is asked for to
    // include the entries of day 5.
    EXPECT_EQ(Dec(QStringLiteral("select fretsaldovlsaldo from f_retornar_saldo_anterior(:0) where fretsaldocxcod = 7602"), Dia(6)), D("57.10"));
    EXPECT_EQ(TLancamentoCaixa::TextoTipoConta(QStringLiteral("E")), QStringLiteral("(Movimentação de Crédito - Credito)"));
}

TEST_F(LancamentoCaixaTest, RecusasDeAlterar)
{
    // Each movement is locked for a different reason, and the last one for none. The transfer is
    // on day 9, after the closing of day 3, so its refusal can't come from the closed box.
    const auto [saida, entrada] = Transferencia(CaixaA, CaixaB, "10", Dia(9));
    // Written before the box is closed; its day 2 then lies inside the period that ends on day 3,
    // and its 10 is the balance given to the closing.
    const int fechado = Mov(CaixaA, "C", "10", Dia(2));
    Fechar(CaixaA, Dia(3), "10");
    const int baixa = Mov(CaixaB, "C", "10", Dia(9));
    // A document number is what ties a movement to payables and receivables, and setting it
    // directly avoids a real settlement.
    ExecutarComando(QStringLiteral("update cxmv set cxmvdoccod = 999 where cxmvcod = :0"), baixa);
    const int conciliado = Mov(CaixaB, "C", "10", Dia(9));
    // A filled cxmvcheckdt marks the movement as reconciled.
    ExecutarComando(QStringLiteral("update cxmv set cxmvcheckdt = localtimestamp where cxmvcod = :0"), conciliado);
    const int livre = Mov(CaixaB, "C", "10", Dia(9));
    const QList<std::pair<int, QString>> casos{
        {saida, QStringLiteral("Não é possível alterar movimentos de transferência entre caixas")},
        {fechado, QStringLiteral("Data de Conciliação não permitida. Caixa fechado.")},
        {baixa, QStringLiteral("Não será permitido alterar o caixa do movimento pois o mesmo pertence a um lançamento de contas pagar/receber.\n"
                               "Se necessário faça o estorno de baixa")},
        {conciliado, QStringLiteral("Não é possível alterar movimentos que já foram conciliados!\nSe necessário faça o estorno da conciliação.")},
        {livre, QString()}};
    // An empty message means that the change is allowed, as for the last movement.
    for (const auto &[codigo, mensagem] : casos) EXPECT_EQ(TLancamentoCaixa().RecusaAlteracao(Empresa, codigo), mensagem) << codigo;
    // the save refuses the same movements even when the window was passed by
    TLancamentoManual l = Entrada(ContaReceita, "10", Dia(9));
    l.codigo = conciliado;
    // Gravar checks again by itself, so a caller that skips RecusaAlteracao still can't alter a
    // reconciled movement.
    EXPECT_THROW(TLancamentoCaixa().Gravar(l), Excecao);
    EXPECT_EQ(Dec(QStringLiteral("select cxmvv from cxmv where cxmvcod = :0"), conciliado), D("10"));
    (void)entrada;
}

// Nothing is written by a refused save: no account, no cost centre, a bad value, a closed day
// for the new or the stored date.
TEST_F(LancamentoCaixaTest, GravarRecusadoNaoEscreve)
{
    Fechar(CaixaB, Dia(3), "0");
    // A valid entry on day 8, after the closing, serves as the stored movement that the last case
    // tries to move.
    const int movel = TLancamentoCaixa().Gravar(Entrada(ContaReceita, "30", Dia(8)));
    const int antes = Contar(QStringLiteral("select count(*) from cxmv where cxmvcxcod = 7602"));
    const int historico = Contar(QStringLiteral("select count(*) from cxmvs where cxmvscxmvcod = :0"), movel);
    auto semConta = Entrada(0, "1", Dia(8));
    auto semCentro = Entrada(ContaReceita, "1", Dia(8));
    semCentro.centroCusto = 0;
    auto zero = Entrada(ContaReceita, "0", Dia(8));
    // Day 3 is the closing day itself, and it already counts as closed.
    auto diaFechado = Entrada(ContaReceita, "1", Dia(3));
    // The stored date, day 8, is open; the refusal comes from the new date, day 2. Checking just
    // the stored date would let entries slip into a closed period.
    auto paraDiaFechado = Entrada(ContaReceita, "30", Dia(2));
    paraDiaFechado.codigo = movel;
    const QList<std::pair<TLancamentoManual, QString>> casos{
        {semConta, QStringLiteral("Informe a Conta.")},
        {semCentro, QStringLiteral("Informe o Centro de Custo.")},
        {zero, QStringLiteral("Informe o Valor.")},
        {diaFechado, QStringLiteral("Data de Conciliação não permitida. Caixa fechado.")},
        {paraDiaFechado, QStringLiteral("Data de Conciliação não permitida. Caixa fechado.")}};
    for (const auto &[l, mensagem] : casos) {
        try {
            TLancamentoCaixa().Gravar(l);
            ADD_FAILURE() << mensagem.toStdString();
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), mensagem);
        }
    }
    // The counts were taken after the valid entry was saved, so equality means that none of the
    // five refusals added a movement or a history row.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv where cxmvcxcod = 7602")), antes);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmvs where cxmvscxmvcod = :0"), movel), historico);
    EXPECT_EQ(SelecionarValor(QStringLiteral("select cxmv_d_conc from cxmv where cxmvcod = :0"), movel).toDate(), Dia(8));
}

// A closing committed while an entry of that day is saved: the save waits on the box and
// then refuses.
TEST_F(LancamentoCaixaTest, FechamentoConcorrenteRecusaLancamento)
{
    // The closing runs on a connection of its own, so that its transaction can hold the lock while
    // the save runs on another.
    auto b = BancoTeste::novaConexao(QStringLiteral("fechamento"));
    b->iniciarTransacao();
    // Locks the row of the box, the same row the save has to wait for. Without a common lock the
    // two could overlap and leave an entry in a closed day.
    TConsulta trava(QStringLiteral("select cxcod from cx where cxcod = 7602 for update"), b.get());
    trava.abrir();
    // Inserted but not yet committed, so other connections can't see it. The literal date has to
    // be the day that Dia(10) gives, or the entry below wouldn't fall on the closed day.
    TConsulta fecha(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfdlanc, cxfsaldo) values (4201, 7602, '2024-03-10', localtimestamp, 0)"),
                    b.get());
    fecha.executar();
    QString recusa;
    // The result tells whether the save had to wait, and recusa receives the message of its
    // refusal.
    const bool bloqueado = Concorrente(b.get(), [&](TBancoDados *c) { TLancamentoCaixa(c).Gravar(Entrada(ContaReceita, "5", Dia(10))); }, recusa);
    ASSERT_TRUE(bloqueado);
    // The closing must be looked up after the lock is obtained. A check made before the wait
    // wouldn't have seen the uncommitted row, and the entry would have been saved.
    EXPECT_EQ(recusa, QStringLiteral("Data de Conciliação não permitida. Caixa fechado."));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv where cxmvcxcod = 7602")), 0);
}

// "&Estornar" reaches the reversal service through the exclusion handler of the key.
TEST_F(LancamentoCaixaTest, EstornoPeloDialogoDeExclusao)
{
    // Puts the handler in the registry under its key; the lookup and ExecutarExclusao below both
    // depend on it.
    RegistrarExclusaoLancamentoCaixa();
    const ManipuladorExclusao *m = LocalizarExclusao(QStringLiteral("formlanccx"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->tipoMotivo, QLatin1Char('L'));
    const auto [saida, entrada] = Transferencia(CaixaA, CaixaB, "25", Dia(9));
    // Just the incoming half is named, yet both halves must end as X, since one half alone would
    // leave the two boxes unbalanced.
    ExecutarExclusao(QStringLiteral("formlanccx"), {Empresa, entrada}, 4, QStringLiteral("transferência em dobro"), Funcionario);
    EXPECT_EQ(Status(entrada), QStringLiteral("X"));
    EXPECT_EQ(Status(saida), QStringLiteral("X"));
    // The other half keeps the typed reason, followed by the number of the movement whose reversal
    // caused it, so its history explains itself.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select cxmvsobs from cxmvs where cxmvscxmvcod = :0 and cxmvscxmvsta = 'X'"), saida)),
              QStringLiteral("transferência em dobro Estornado automaticamente pelo estorno do movimento: %1").arg(entrada));
    // a pair whose other box is closed: neither
    const auto [s2, e2] = Transferencia(CaixaA, CaixaB, "5", Dia(12));
    // Closes the box of the half that isn't named in the call. The reversal has to check both
    // boxes and undo nothing if either refuses.
    Fechar(CaixaA, Dia(12), "0");
    try {
        ExecutarExclusao(QStringLiteral("formlanccx"), {Empresa, e2}, 4, QStringLiteral("transferência em dobro"), Funcionario);
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Exclusão Rejeitada. Caixa fechado."));
    }
    EXPECT_EQ(Status(e2), QStringLiteral("B"));
    EXPECT_EQ(Status(s2), QStringLiteral("B"));
}

TEST_F(LancamentoCaixaTest, JanelaNovoGravarAlterar)
{
    auto *w = new TFormLancCXMV;
    w->Novo();
    EXPECT_EQ(w->EstadoAtual(), TFormLancCXMV::Estado::Inclusao);
    EXPECT_FALSE(w->EditCxCod->isReadOnly());
    w->EditCxCod->setText(QString::number(CaixaB));
    w->EditTcxmvCod->setText(QString::number(TipoManual));
    w->EditContaCod->setText(QString::number(ContaDespesa));
    w->EditCcCod->setText(QString::number(CentroCusto));
    // Typed with a decimal comma; 1234,5 is stored as 1234.50.
    w->EditValor->setText(QStringLiteral("1234,5"));
    w->DTPConc->setDate(Dia(7));
    w->MemoObs->setPlainText(QStringLiteral("compra de material"));
    ASSERT_TRUE(w->Gravar());
    const int codigo = w->Codigo();
    // The code is padded with zeros to five digits, so 42 would show as 00042.
    EXPECT_EQ(w->lbCodigo->text(), QStringLiteral(" Código => %1").arg(codigo, 5, 10, QLatin1Char('0')));
    EXPECT_EQ(w->EstadoAtual(), TFormLancCXMV::Estado::Consulta);
    const TLancamentoGravado l = TLancamentoCaixa().Carregar(Empresa, codigo);
    EXPECT_EQ(l.natureza, QStringLiteral("D"));
    EXPECT_EQ(l.valor, D("1234.50"));
    EXPECT_EQ(l.conciliacao, Dia(7));
    EXPECT_EQ(w->EditContaDes->text(), QStringLiteral("DESPESA LANC"));
    // a bad value is refused as typed, nothing changes
    ASSERT_TRUE(w->Alterar());
    EXPECT_TRUE(w->EditParCod->isReadOnly());
    // A decimal point isn't accepted as a comma: the text is refused instead of being read as 12.5
    // or 125. The window stays in edit state, so the user can correct it.
    w->EditValor->setText(QStringLiteral("12.5"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(w->Gravar());
    EXPECT_EQ(w->EstadoAtual(), TFormLancCXMV::Estado::Edicao);
    EXPECT_EQ(TLancamentoCaixa().Carregar(Empresa, codigo).valor, D("1234.50"));
    // reconciled meanwhile: the change is refused with its message
    w->EditValor->setText(QStringLiteral("10"));
    // The movement is reconciled behind the window while it is still being edited. The value 10 is
    // valid, so the refusal can come just from the save reading the stored state again.
    ExecutarComando(QStringLiteral("update cxmv set cxmvcheckdt = localtimestamp where cxmvcod = :0"), codigo);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(w->Gravar());
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Não é possível alterar movimentos que já foram conciliados!")));
    // Reopening loads the reconciled movement, and now the refusal comes earlier, when the change
    // is started.
    w->AbrirMovimento(Empresa, codigo);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(w->Alterar());
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
    delete w;
}

// "&Estornar" of the window: the transfer question, then the exclusion dialog of the key.
TEST_F(LancamentoCaixaTest, JanelaEstornaTransferenciaPeloDialogo)
{
    RegistrarExclusaoLancamentoCaixa();
    const auto [saida, entrada] = Transferencia(CaixaA, CaixaB, "18", Dia(9));
    auto *w = new TFormLancCXMV;
    w->AbrirMovimento(Empresa, saida);
    // Three dialogs are answered in order: Sim to the transfer question, a callback that fills in
    // the exclusion dialog, and OK to the final message.
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        // The cast also checks that the second dialog really is the exclusion form before its
        // fields are touched.
        auto *exc = qobject_cast<TFormExc *>(d);
        ASSERT_NE(exc, nullptr);
        exc->EditMot->setText(QStringLiteral("4"));
        exc->Memo1->setPlainText(QStringLiteral("transferência lançada em dobro"));
        exc->ToolButton5Click();
    });
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->Estornar();
    // The first text recorded is the transfer question, which shows that it came before the
    // exclusion dialog.
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().value(0).contains(QStringLiteral("Este movimento é referente a uma transferência entre caixas.")));
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Exclusão efetuada.")));
    // The window was opened on the outgoing half; both halves are reversed from this side as well.
    EXPECT_EQ(Status(saida), QStringLiteral("X"));
    EXPECT_EQ(Status(entrada), QStringLiteral("X"));
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
    delete w;
}

} // namespace

} // namespace livro_caixa_teste
