/*
 * Settles and reverses titles against a test database and reads the outcome back with SQL:
 * document status, history rows, cash movements and box balance. The usual path is Documento to
 * insert a title, SelecionarAbertos to load the open ones into a selection list, Gravar to mark
 * and settle, then queries on doc, docs and cxmv. The reversal tests go on from there with TDMDoc
 * for a marked batch or TEstornoBaixaLado for one document. The concurrency test skips the list
 * and calls TDMDoc on a second connection, since it needs two sessions. Document codes stay within
 * 6000 to 6999, the range the fixture's counters look at.
 */
#include "BaixaTeste.h"

#include "finance/cash/BaixaTitulos.h"
#include "finance/cash/EstornoBaixaLado.h"
#include "finance/titles/model/DMDoc.h"
#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"

#include <atomic>
#include <thread>

namespace baixa_teste {
namespace {

class BaixaTitulosTest : public BaseBaixa {
protected:
    // The settlement window's run: the listed rows given (paid value, payment date), marked, saved.
    struct Linha {
        int documento;
        const char *pago = nullptr;   // typed paid value (null: as listed)
        // An explicit invalid QDate() stands for a missing payment date; Gravar turns it into a
        // null field.
        QDate pagamento = QDate::currentDate();
    };
    // Returns the answer of GravarBaixaTitulos, so false means it declined without raising. With
    // no rows given nothing gets marked, and ComMarcados raises the message passed to it. Other
    // refusals come out as Excecao.
    static bool Gravar(TListaSelecao &lista, const QList<Linha> &linhas, int caixa = Caixa, const QString &lado = QStringLiteral("RECEBER"))
    {
        for (const Linha &l : linhas) {
            // Stops here when the title is not in the list; going on would edit whichever row
            // happened to be current.
            if (!lista.Q.localizar(QStringLiteral("doccod"), l.documento)) throw Excecao(QStringLiteral("não listado"));
            lista.Q.editar();
            lista.Q.campo(QStringLiteral("check")).definirTexto(QStringLiteral("X"));
            lista.Q.campo(QStringLiteral("docdpag")).definirValor(l.pagamento.isValid() ? QVariant(QDateTime(l.pagamento, QTime())) : QVariant());
            if (l.pago) {
                // A typed value must be followed by the recalculation, which adjusts the row to
                // it: 90 typed on a title of 100 ends up stored with a discount of 10. Rows
                // without a typed value keep the amounts the list proposed.
                lista.Q.campo(QStringLiteral("valor_pag")).definirValor(QVariant::fromValue(D(l.pago)));
                RecalcularValorPago(lista.Q, QStringLiteral("valor_pag"));
            }
            lista.Q.gravar();
        }
        TOpcoesBaixa opcoes;
        opcoes.caixa = caixa;
        opcoes.lado = lado;
        bool r = false;
        lista.ComMarcados(QStringLiteral("Selecione ao menos um documento."), [&](TDataSet &marcados) { r = GravarBaixaTitulos(marcados, opcoes); });
        return r;
    }
    // Counts by code range and not by test, so zero proves that no document of the running case
    // was settled.
    static int Baixados() { return Contar(QStringLiteral("select count(*) from doc where doccod between 6000 and 6999 and docsta = 'BA'")); }
    // There is no filter on cxmvsta, so cancelled movements would count too.
    static int MovimentosTodos() { return Contar(QStringLiteral("select count(*) from cxmv where cxmvdoccod between 6000 and 6999")); }
};

// Two marked receivables, 90,00 typed for the 100,00 one: both settled with their history row,
// one credit each in the cashier's box on the payment date; the list comes back unmarked.
TEST_F(BaixaTitulosTest, BaixaDeDoisDocumentosComValorDigitado)
{
    Documento(6201, "100");
    Documento(6202, "250");
    TListaSelecao lista;
    SelecionarAbertos(lista);
    // Yesterday rather than today, so that a movement wrongly dated with the current day fails the
    // conciliation date check below.
    const QDate pagamento = QDate::currentDate().addDays(-1);
    ASSERT_TRUE(Gravar(lista, {{6201, "90", pagamento}, {6202, nullptr, pagamento}}));
    // 6202 has no typed value and must be settled at its full 250.
    for (const auto &[doc, valor] : {std::pair{6201, "90"}, std::pair{6202, "250"}}) {
        SCOPED_TRACE(doc);
        EXPECT_EQ(Status(doc), QStringLiteral("BA"));
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdoccod = :0 and docsdocsta = 'BA'"), doc), 1);
        // The literal 11 has to agree with Caixa, the box Gravar uses by default.
        EXPECT_EQ(Movimentos(doc, QStringLiteral("tcxmvsigla = 'BR' and cxmvtipo = 'C' and cxmvsta = 'B' and cxmvcxcod = 11")), 1);
        EXPECT_EQ(Dec(QStringLiteral("select cxmvv from cxmv where cxmvdoccod = :0"), doc), D(valor));
        EXPECT_EQ(SelecionarValor(QStringLiteral("select cast(cxmv_d_conc as date) from cxmv where cxmvdoccod = :0"), doc).toDate(), pagamento);
    }
    // 100 listed less 90 paid leaves 10, kept as discount.
    EXPECT_EQ(Dec(QStringLiteral("select docdescb from doc where doccod = 6201")), D("10"));
    EXPECT_EQ(lista.Q.quantidadeRegistros(), 0);   // reselected: both are gone from the open list
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

// Bad input writes nothing and the list comes back unmarked.
TEST_F(BaixaTitulosTest, RecusasNaoGravamNada)
{
    // Each case fills either mensagem or aviso and leaves the other null, which selects the check
    // made after the attempt. In the closed day case 6211 is payable today and just 6212 falls
    // eight days back, so it also shows that one refused row holds back the valid one.
    struct Caso {
        const char *nome;
        QList<Linha> linhas;
        int caixa;
        const char *mensagem;    // raised
        const char *aviso;       // or shown as a warning (the check answered false)
    } casos[] = {
        {"nenhum marcado", {}, Caixa, "Selecione ao menos um documento.", nullptr},
        {"sem caixa", {{6211}}, 0, "Informe o Caixa.", nullptr},
        {"valor zero", {{6211, "0"}}, Caixa, "Informe o valor pago do documento 6211.", nullptr},
        {"sem data", {{6211, nullptr, QDate()}}, Caixa, "Informe a data de pagamento do documento 6211", nullptr},
        {"dia fechado", {{6211}, {6212, nullptr, QDate::currentDate().addDays(-8)}}, CaixaFechado, nullptr,
         "Data de Lançamento não permitida. Caixa fechado para a Data : "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Forgets the dialogs of the previous case; otherwise ultimoTexto could still hold its
        // warning.
        RespondedorDialogos::instancia().limpar();
        Documento(6211, "100");
        Documento(6212, "50");
        TListaSelecao lista;
        SelecionarAbertos(lista);
        bool gravou = false;
        QString erro;
        // The exception is caught here so that the database and list checks below run for raised
        // refusals as well as for warnings.
        try {
            gravou = Gravar(lista, c.linhas, c.caixa);
        } catch (const Excecao &e) {
            erro = e.mensagem();
        }
        EXPECT_FALSE(gravou);
        if (c.mensagem) { EXPECT_EQ(erro, QString::fromUtf8(c.mensagem)); }
        if (c.aviso) {
            // The warning ends with the offending date, that of 6212, and not with today's.
            EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(
                QString::fromUtf8(c.aviso) + QDate::currentDate().addDays(-8).toString(QStringLiteral("dd/MM/yyyy"))))
                << RespondedorDialogos::instancia().ultimoTexto().toStdString();
        }
        EXPECT_EQ(Baixados(), 0);
        EXPECT_EQ(MovimentosTodos(), 0);
        // No mark survives the refusal, while both documents are still listed as open.
        EXPECT_EQ(lista.Quantidade(), 0);
        EXPECT_EQ(lista.Q.quantidadeRegistros(), 2);
        // The next case inserts the same two codes again, so documents and their history are
        // removed on each round.
        ExecutarComando(QStringLiteral("delete from docs where docsdoccod in (6211, 6212)"));
        ExecutarComando(QStringLiteral("delete from doc where doccod in (6211, 6212)"));
    }
}

// The fine proposed by the interest setting is stored with the settlement; a payment date
// four days late proposes 4,00 + 20,00.
TEST_F(BaixaTitulosTest, MultaGravadaNaBaixa)
{
    ExecutarComando(QStringLiteral("update conf set conf_sug_valor_juros = 'S' where confempparcod = :0"), Empresa);
    // Due ten days ago and paid today, the default of Linha, so it is ten days late.
    Documento(6221, "1000", -10);
    TListaSelecao lista;
    SelecionarAbertos(lista, QStringLiteral("RECEBER"), true);
    ASSERT_TRUE(Gravar(lista, {{6221}}));
    EXPECT_EQ(Dec(QStringLiteral("select docmultab from doc where doccod = 6221")), D("20"));
    EXPECT_EQ(Dec(QStringLiteral("select docjurosb from doc where doccod = 6221")), D("10"));
    // The box receives value plus interest plus fine: 1000 + 10 + 20 = 1030.
    EXPECT_EQ(Dec(QStringLiteral("select cxmvv from cxmv where cxmvdoccod = 6221")), D("1030"));
    // Due ten days ago and paid six days ago makes four days late. Interest follows the days, 4
    // here against 10 above, while the fine stays at 20.
    const auto q = AbrirConsulta(QStringLiteral("select fcalcjurosvljuros, fcalcjurosvlmora from f_calc_juros(cast(:0 as integer),"
                                                " cast(:1 as date), cast(1000 as numeric), 'J', cast(:2 as date))"),
                                 QVariantList{Empresa, QDate::currentDate().addDays(-10), QDate::currentDate().addDays(-6)});
    EXPECT_EQ(ValorDecimal(q->valor(0)), D("4"));
    EXPECT_EQ(ValorDecimal(q->valor(1)), D("20"));
}

// A closing of the payment day committed while the settlement waits on the box: refused, nothing written.
TEST_F(BaixaTitulosTest, FechamentoConcorrenteRecusaBaixaQueEspera)
{
    Documento(6231, "100");
    auto b = BancoTeste::novaConexao(QStringLiteral("fechamento"));
    b->iniciarTransacao();
    {
        // The row lock on box 11 lasts until b commits, and this is what the settlement has to
        // wait on.
        TConsulta trava(QStringLiteral("select cxcod from cx where cxcod = 11 for update"), b.get());
        trava.abrir();
        // Until the commit no other session can see this closing, so a settlement that checked the
        // date before getting the lock would find the day open.
        TConsulta fecha(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfdlanc, cxfsaldo) values (4201, 11, current_date,"
                                       " localtimestamp, 0)"),
                        b.get());
        fecha.executar();
    }
    // Atomic because thread a writes it while the main thread is running; it tells which database
    // session to watch for the wait. The plain recusa needs no such care, as it is read after the
    // join.
    std::atomic<int> pidA{0};
    QString recusa;
    std::thread a([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("baixa"));
        TConsulta pid(QStringLiteral("select pg_backend_pid()"), conexao.get());
        pid.abrir();
        // Stands in for the marked rows of the list: valor_pag is the full value and docdpag is
        // today, the very day being closed.
        TDataSet ds(QStringLiteral("select doccod, docempparcod, docnum, docv, docv as valor_pag, current_date as docdpag, docdescb, docjurosb,"
                                   " docbancod, docag, doccc, doc_conta_id, doc_cc_id, doctccod, docsta, docobs from doc where doccod = 6231"),
                    conexao.get());
        ds.abrir();
        // Set once the dataset is open, right before the settlement, so that the wait looked for
        // is the one on the box.
        pidA = pid.valor(0).toInt();
        // Caught inside the thread, since an exception leaving a std::thread function ends the
        // whole process.
        try {
            TDMDoc(nullptr, conexao.get()).BaixarDocumentos(ds, Caixa, QStringLiteral("RECEBER"), false, false, false);
        } catch (const Excecao &e) {
            recusa = e.mensagem();
        }
    });
    const bool bloqueado = BancoTeste::aguardarBloqueio(pidA);
    // Must come before the join: the thread is waiting for the lock held by b, and joining first
    // would hang both.
    b->confirmarTransacao();
    a.join();
    // Asserted after the join because a failed ASSERT leaves the function, and destroying a thread
    // that is still joinable terminates the program.
    ASSERT_TRUE(bloqueado);
    EXPECT_TRUE(recusa.startsWith(QStringLiteral("Data de Lançamento não permitida. Caixa fechado."))) << recusa.toStdString();
    EXPECT_EQ(Status(6231), QStringLiteral("LA"));
    EXPECT_EQ(MovimentosTodos(), 0);
}

// Settling payables of a payroll settles its open advances at their due dates, without movement.
TEST_F(BaixaTitulosTest, AdiantamentosDaFolhaBaixadosSemMovimento)
{
    Documento(6241, "500", 0, QStringLiteral("CPF"));
    Documento(6242, "120", -3, QStringLiteral("CRV"));
    Documento(6243, "80", -3, QStringLiteral("CRV"));   // another payroll's
    // 6241 and 6242 share payroll 77, while 6243 belongs to 78 and must stay open.
    for (const auto &[titulo, folha] : {std::pair{6241, 77}, std::pair{6242, 77}, std::pair{6243, 78}}) {
        ExecutarComando(QStringLiteral("insert into cpr (cprcod, cprempparcod, cprtipo, cprfolhacod) values (:0, :1, 'CPF', :2)"),
                        {titulo, Empresa, folha});
        ExecutarComando(QStringLiteral("insert into cde values (:0, :1, 1, :2)"), {Empresa, titulo, titulo});
    }
    TListaSelecao lista;
    SelecionarAbertos(lista, QStringLiteral("PAGAR"));
    // Just the payroll title is marked; 6242 is settled as a consequence and not by selection.
    ASSERT_TRUE(Gravar(lista, {{6241}}, Caixa, QStringLiteral("PAGAR")));
    EXPECT_EQ(Status(6241), QStringLiteral("BA"));
    // On the payable side the movement is a debit of type BP, where a receivable gives a credit of
    // type BR.
    EXPECT_EQ(Movimentos(6241, QStringLiteral("tcxmvsigla = 'BP' and cxmvtipo = 'D'")), 1);
    EXPECT_EQ(Status(6242), QStringLiteral("BA"));
    // Its own due date three days back, not the payment date of 6241, which is today.
    EXPECT_EQ(SelecionarValor(QStringLiteral("select cast(docdpag as date) from doc where doccod = 6242")).toDate(), QDate::currentDate().addDays(-3));
    EXPECT_EQ(Movimentos(6242), 0);
    EXPECT_EQ(Status(6243), QStringLiteral("LA"));
}

// The bulk reversal posts what the settlement took (value - discount + interest + fine) on
// "ESTORNO BAIXA" and leaves the box as before; a second document whose box is closed on the
// reversal date keeps both settled.
TEST_F(BaixaTitulosTest, EstornoEmLoteDevolveOCaixaComoEstava)
{
    ExecutarComando(QStringLiteral("update conf set conf_sug_valor_juros = 'S' where confempparcod = :0"), Empresa);
    Documento(6251, "1000", -10);
    Documento(6252, "40");
    const Decimal antes = Saldo();
    TListaSelecao lista;
    SelecionarAbertos(lista, QStringLiteral("RECEBER"), true);
    ASSERT_TRUE(Gravar(lista, {{6251}}));
    ASSERT_TRUE(Gravar(lista, {{6252}}, CaixaFechado));
    // The 40 of 6252 went to the other box, so the balance read here grows by 1030 alone.
    EXPECT_EQ(Saldo(), antes + D("1030"));

    // Loads a fresh reversal list on each call, marks the given codes and reverses them in one
    // batch. qualquerData lifts the date filter, so settlements of any day are offered.
    const auto estornar = [](const QList<int> &docs) {
        TFiltrosEstorno f;
        f.qualquerData = true;
        TListaSelecao l;
        l.Selecionar(SQLDocumentosEstorno(QStringLiteral("RECEBER"), true), {Empresa}, CondicoesDocumentosEstorno(f), QStringLiteral("order by doccod"));
        for (int d : docs) {
            l.Q.localizar(QStringLiteral("doccod"), d);
            l.MarcarDesmarcar();
        }
        l.ComMarcados(QString(), [](TDataSet &ds) { TDMDoc().EstornarBaixaDocumentos(ds, QStringLiteral("RECEBER")); });
    };
    // box 12 closed today: neither is reversed
    ExecutarComando(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfdlanc, cxfsaldo) values (:0, 12, current_date, localtimestamp, 0)"),
                    Empresa);
    // 6252 is refused because of its closed box, and 6251 must be left untouched with it: still
    // settled and without an EL movement.
    EXPECT_THROW(estornar({6251, 6252}), Excecao);
    EXPECT_EQ(Status(6251), QStringLiteral("BA"));
    EXPECT_EQ(Status(6252), QStringLiteral("BA"));
    EXPECT_EQ(Movimentos(6251, QStringLiteral("tcxmvsigla = 'EL'")), 0);

    estornar({6251});
    EXPECT_EQ(Status(6251), QStringLiteral("LA"));
    // The bulk reversal posts a debit of its own: 1000 - 0 + 10 + 20 = 1030, the exact amount that
    // had entered.
    EXPECT_EQ(Movimentos(6251, QStringLiteral("tcxmvsigla = 'EL' and cxmvtipo = 'D' and cxmvv = 1030 and cxmv_conta_id in"
                                              " (select conta_id from conta where conta_descricao = 'ESTORNO BAIXA' and conta_tipo = 'S')")),
              1);
    EXPECT_EQ(Saldo(), antes);
    // The amounts of the undone settlement are cleared, so they cannot leak into the next one.
    EXPECT_EQ(Dec(QStringLiteral("select docmultab + docjurosb + docdescb from doc where doccod = 6251")), D("0"));

    // without the reversal account nothing is reversed
    ExecutarComando(QStringLiteral("update conf set conf_sug_valor_juros = 'N' where confempparcod = :0"), Empresa);
    SelecionarAbertos(lista);
    ASSERT_TRUE(Gravar(lista, {{6251}}));
    // The account is renamed with its trigger switched off, which leaves the reversal without the
    // account it looks up by name.
    ExecutarComando(QStringLiteral("alter table conta disable trigger conta_sistema"));
    ExecutarComando(QStringLiteral("update conta set conta_descricao = 'ESTORNO BAIXA S' where conta_descricao = 'ESTORNO BAIXA' and conta_tipo = 'S'"));
    QString recusa;
    try {
        estornar({6251});
    } catch (const Excecao &e) {
        recusa = e.mensagem();
    }
    // Name and trigger are put back before the checks, as other tests depend on this account.
    ExecutarComando(QStringLiteral("update conta set conta_descricao = 'ESTORNO BAIXA' where conta_descricao = 'ESTORNO BAIXA S'"));
    ExecutarComando(QStringLiteral("alter table conta enable trigger conta_sistema"));
    EXPECT_EQ(recusa, QStringLiteral("É necessário configurar uma conta de saída 'ESTORNO BAIXA'."));
    EXPECT_EQ(Status(6251), QStringLiteral("BA"));
}

// The reversal by side cancels the settlement's movement; a box closed on the movement's
// conciliation date refuses it; a cheque settled from custody goes back to "CS" with its
// custody movement live.
TEST_F(BaixaTitulosTest, EstornoPorLado)
{
    Documento(6261, "100");
    Documento(6262, "100");
    TListaSelecao lista;
    SelecionarAbertos(lista);
    // 6262 is paid three days back so that its movement falls in the period closed further down,
    // while that of 6261 is dated today.
    ASSERT_TRUE(Gravar(lista, {{6261}, {6262, nullptr, QDate::currentDate().addDays(-3)}}));
    // Read after the settlement, so the reversal must bring it down by 100.
    const Decimal antes = Saldo();
    TEstornoBaixaLado(QStringLiteral("RECEBER")).Estornar(6261, Empresa);
    EXPECT_EQ(Status(6261), QStringLiteral("LA"));
    // Here the original movement is marked X, with no counter entry as in the bulk reversal.
    EXPECT_EQ(Movimentos(6261, QStringLiteral("cxmvsta = 'X'")), 1);
    EXPECT_EQ(Saldo(), antes - D("100"));
    EXPECT_THROW(TEstornoBaixaLado(QStringLiteral("RECEBER")).Estornar(6261, Empresa), Excecao);   // no longer settled

    // A closing dated yesterday also covers the movement of three days ago, though no closing has
    // that exact date.
    ExecutarComando(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfdlanc, cxfsaldo) values (:0, 11, current_date - 1,"
                                   " localtimestamp, 0)"),
                    Empresa);
    try {
        TEstornoBaixaLado(QStringLiteral("RECEBER")).Estornar(6262, Empresa);
        // Reached when nothing was raised; without it the test would pass on a reversal that went
        // through.
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("A baixa do documento: 6262  não pode ser estornada, o caixa deste movimento já está fechado."));
    }
    EXPECT_EQ(Status(6262), QStringLiteral("BA"));

    // a cheque in custody (its custody movement posted), settled, reversed
    Documento(6263, "300");
    ExecutarComando(QStringLiteral("update doc set docsta = 'CS' where doccod = 6263"));
    // Dated one hour back so that the custody entry is older than the history row the settlement
    // adds.
    ExecutarComando(QStringLiteral("insert into docs values (:0, 6263, 'CS', localtimestamp - interval '1 hour', :1)"), {Empresa, Funcionario});
    // Dated today, after the closing of yesterday, so the closed box does not get in the way of
    // this part.
    ExecutarComando(QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmvtcxmvcod, cxmvtipo, cxmvcxcod, cxmvdlanc, cxmvv, cxmvsta, cxmvdoccod,"
                                   " cxmv_d_conc) values (:0, nextval('seq_cxmv'), (select tcxmvcod from tcxmv where tcxmvsigla = 'CR'), 'C', 11,"
                                   " localtimestamp, 300, 'B', 6263, current_date)"),
                    Empresa);
    // The filter is built by a lambda called on the spot. It has to bring the custody cheque into
    // the list, or Gravar raises.
    SelecionarAbertos(lista, QStringLiteral("RECEBER"), false, [] {
        TFiltrosBaixa f;
        f.situacao = 5;
        return f;
    }());
    ASSERT_TRUE(Gravar(lista, {{6263}}));
    EXPECT_EQ(Movimentos(6263), 1);   // no settlement movement: its money is in the box already
    TEstornoBaixaLado(QStringLiteral("RECEBER")).Estornar(6263, Empresa);
    EXPECT_EQ(Status(6263), QStringLiteral("CS"));
    EXPECT_EQ(Movimentos(6263, QStringLiteral("cxmvsta = 'B'")), 1);
    // the bulk reversal of such a document leaves the custody movement too
    ExecutarComando(QStringLiteral("update doc set docsta = 'BA', docdbai = localtimestamp where doccod = 6263"));
    TFiltrosEstorno f;
    f.qualquerData = true;
    TListaSelecao l;
    l.Selecionar(SQLDocumentosEstorno(QStringLiteral("RECEBER"), true), {Empresa}, CondicoesDocumentosEstorno(f), QStringLiteral("order by doccod"));
    ASSERT_TRUE(l.Q.localizar(QStringLiteral("doccod"), 6263));
    l.MarcarDesmarcar();
    l.ComMarcados(QString(), [](TDataSet &ds) { TDMDoc().EstornarBaixaDocumentos(ds, QStringLiteral("RECEBER")); });
    EXPECT_EQ(Status(6263), QStringLiteral("CS"));
    // Counted whatever the status: the custody movement is still the sole one, so no counter entry
    // was posted.
    EXPECT_EQ(Movimentos(6263), 1);
}

} // namespace
} // namespace baixa_teste
