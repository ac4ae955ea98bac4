// Own cheques and transfers between cash boxes: the cheque faces against golden files, the
// payment of payables and its cancellation through the link, the number under the box's lock,
// and the transfer pair written in one transaction.
#include "BuscaTituloTeste.h"
#include "LivroCaixaTeste.h"

#include "finance/cash/ChequeProprio.h"
#include "finance/cash/CopiaCheque.h"
#include "finance/cash/ExcecaoTransferencia.h"
#include "finance/cash/FaceCheque.h"
#include "finance/cash/FormTransfCaixa.h"
#include "finance/cash/FrmCanCheque.h"
#include "finance/cash/FrmPagCheque.h"
#include "finance/cash/ServicoEstornoLancamentoMovCaixa.h"
#include "finance/cash/TransferenciaCaixa.h"
#include "finance/titles/model/ConexaoServico.h"
#include "finance/titles/registers/LookupsFinanceiros.h"
#include "framework/db/AcessoServidor.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/text/Acentos.h"
#include "framework/text/PorExtenso.h"
#include "support/DesktopTeste.h"
#include "framework/crud/BarraStatus.h"
#include "support/EscolhaPesquisa.h"
#include "support/RespondedorDialogos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QDir>
#include <QFile>

namespace cheque_proprio_teste {

namespace {

using namespace livro_caixa_teste;

constexpr int TcCheque = 5101;      // tctdoc "CH", for transfers
constexpr int TcDinheiroTr = 5102;  // tctdoc "DH", for transfers
constexpr int Fornecedor = 5110;
// CaixaA and this box end SetUp with the same bank 341 and agency 0912 and differ in account,
// 445566 against 998877. That lets a test issue number 124 on both and show that a cheque is told
// apart by its account as well as its number.
constexpr int OutroCaixa341 = 5103; // the same bank, another account

// The golden faces beside this test in the source tree, found from the test program's folder up.
QString pastaCheques()
{
    // Starts at the test program's folder, not the working folder, so the result does not depend
    // on where the run was started. Each of up to six levels is tried itself and through its
    // "/..", which also finds a source tree one step above that level.
    QDir d(QCoreApplication::applicationDirPath());
    for (int i = 0; i < 6; ++i) {
        for (const QString &raiz : {d.absolutePath(), d.absolutePath() + QStringLiteral("/..")}) {
            const QString p = raiz + QStringLiteral("/tests/finance/cash/cheques");
            if (QDir(p).exists()) return QDir(p).absolutePath();
        }
        // cdUp fails at the root of the file system, and going on would look in the same folder
        // again.
        if (!d.cdUp()) break;
    }
    // Empty means the folder was not found; the caller asserts on it before building any path from
    // it.
    return {};
}

QByteArray lerCheque(const QString &caminho)
{
    // A file that cannot be opened reads as empty bytes, the same as an empty one, so a caller
    // that needs the file to be there has to check the content too.
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TDadosFaceCheque faceExemplo(int banco)
{
    // Every bank gets the same data, so two faces differ by their layout alone. The accented
    // letters and the one-digit day and month go through each layout's own formatting.
    TDadosFaceCheque d;
    d.banco = banco;
    d.valor = D("1510.35");
    d.nominal = QStringLiteral("DISTRIBUIDORA CONCEIÇÃO LTDA");
    d.cidade = QStringLiteral("SÃO JOSÉ DOS CAMPOS");
    d.data = QDate(2026, 3, 5);
    return d;
}

QString mensagemDe(const std::function<void()> &acao)
{
    // Runs the action and gives the message of the Excecao it throws. An empty result means that
    // none was thrown; an exception of another type is not caught here and fails the test by
    // itself.
    try {
        acao();
    } catch (const Excecao &e) {
        return e.mensagem();
    }
    return {};
}

// The fixture of all the tests below. The static helpers build a payable, a cheque or a transfer
// with usual values, so that a test changes just the part it is about, and read the tables back as
// one text or one count.
class ChequeProprioTest : public BaseLivroCaixa {
protected:
    void SetUp() override
    {
        // The base set-up goes first: the update of box 7601 below changes a row that is not
        // inserted here, and would match nothing if the row were missing.
        BaseLivroCaixa::SetUp();
        // Run in this order before each test. The inserts skip rows left by an earlier run; box
        // 5103 has to exist before its own update. Both counters go back to 123 and the cheques of
        // the agency are deleted, so 124 is again a free number and the next one.
        for (const char *sql : {
                 "insert into par (parcod, pardes) values (5110, 'FORNECEDOR CHEQUE') on conflict do nothing",
                 "insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (5103, 4201, 'ITAU OUTRA CONTA', 'BANCO') on conflict do nothing",
                 "update cx set cxbancod = 341, cxag = '0912', cxcc = '445566', cxcheque = 123 where cxcod = 7601",
                 "update cx set cxbancod = 341, cxag = '0912', cxcc = '998877', cxcheque = 123 where cxcod = 5103",
                 "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc, tctransf) values"
                 " (5101, 'CHEQUE TRANSF', 'CH', 'N', 'N', 'N', 'S'), (5102, 'DINHEIRO TRANSF', 'DH', 'N', 'N', 'N', 'S') on conflict do nothing",
                 "delete from cheque where cheq_ban_id = 341 and cheq_agencia = '0912'"})
            ExecutarComando(QString::fromLatin1(sql));
    }

    // An open payable of the supplier, "LA" with its history, charged as cash.
    static int Pagar(int codigo, const char *valor)
    {
        // The history goes before its document, since its rows name the document by code. Deleting
        // both first lets a test use the same code on every run.
        ExecutarComando(QStringLiteral("delete from docs where docsdoccod = :0"), codigo);
        ExecutarComando(QStringLiteral("delete from doc where doccod = :0"), codigo);
        // Number NF plus the code, bank 1, agency 77, account 88 and no interest are all different
        // from what a cheque carries (124, 341, 0912, 445566). After a payment they must be gone,
        // and after its cancellation they must be back, so a field that was not restored shows up
        // at once.
        ExecutarComando(QStringLiteral("insert into doc (doccod, docempparcod, doctipo, docsta, docv, docnum, doctccod, docdevparcod, docbancod,"
                                       " docag, doccc, docjuros, docdlan, docdvenc, docdsta) values (:0, :1, 'CPF', 'LA', :2, :3, :4, :5, 1, '77', '88', 0,"
                                       " localtimestamp - interval '2 day', current_date + 10, localtimestamp - interval '2 day')"),
                        {codigo, Empresa, V(D(valor)), QStringLiteral("NF%1").arg(codigo), TcDinheiro, Fornecedor});
        // The "LA" row in the history is the state before the payment. One test deletes it to see
        // what a cancellation does without it.
        ExecutarComando(QStringLiteral("insert into docs values (:0, :1, 'LA', localtimestamp - interval '2 day', :2)"), {Empresa, codigo, Funcionario});
        return codigo;
    }

    static TDadosChequeProprio Cheque(int caixa, const char *numero, const char *valor, const char *conta = "445566", const char *juros = "0")
    {
        // The value is that of the whole cheque, interest included: 510 with interest 10 pays
        // documents of 500. Bank 341 is not given here, as it comes from the box.
        TDadosChequeProprio c;
        c.caixa = caixa;
        c.numero = QString::fromLatin1(numero);
        c.agencia = QStringLiteral("0912");
        c.contaCorrente = QString::fromLatin1(conta);
        c.emitente = QStringLiteral("EMPRESA DOC");
        c.nominal = QStringLiteral("FORNECEDOR CHEQUE");
        c.valor = D(valor);
        c.juros = D(juros);
        return c;
    }

    static QString Doc(int codigo)
    {
        // One text with status, value, number, charge type, bank, agency, account and interest,
        // such as "LA|300.00|NF5121|...|1|77|88|0.00". In SQL a null joined by || makes the whole
        // text null, hence the coalesce on the columns that may be empty.
        return ValorTexto(SelecionarValor(
            QStringLiteral("select docsta || '|' || docv::text || '|' || coalesce(docnum, '') || '|' || coalesce(doctccod::text, '') || '|'"
                           " || coalesce(docbancod::text, '') || '|' || coalesce(docag, '') || '|' || coalesce(doccc, '') || '|' || docjuros::text"
                           " from doc where doccod = :0"),
            codigo));
    }

    static TDadosTransferencia Transf(const char *valor, int tipo = TcCheque)
    {
        // Debits CaixaA and credits CaixaB on the same day. The cheque fields are always filled;
        // whether a cheque is issued depends on the charge type, so passing TcDinheiroTr shows
        // that these fields are then left unused.
        TDadosTransferencia t;
        t.origem = CaixaA;
        t.destino = CaixaB;
        t.contaDebito = ContaReceita;
        t.contaCredito = ContaReceita;
        t.tipoCobranca = tipo;
        t.conciliacaoDebito = Dia(10);
        t.conciliacaoCredito = Dia(10);
        t.valor = D(valor);
        t.numeroCheque = QStringLiteral("000124");
        t.agencia = QStringLiteral("0912");
        t.contaCorrente = QStringLiteral("445566");
        t.emitente = QStringLiteral("EMPRESA DOC");
        return t;
    }

    // A box without a counter counts as 0.
    static int CxCheque(int caixa) { return Contar(QStringLiteral("select coalesce(cxcheque, 0) from cx where cxcod = :0"), caixa); }
    // Counts both accounts of the agency, so a cheque issued on the wrong account would be counted
    // too.
    static int Cheques() { return Contar(QStringLiteral("select count(*) from cheque where cheq_ban_id = 341 and cheq_agencia = '0912'")); }
    static int MovsTransf() { return Contar(QStringLiteral("select count(*) from cxmv where cxmvcxcod in (7601, 7602)")); }
};

// The faces of the four layouts, byte for byte, to the file route; an unknown bank writes nothing.
TEST_F(ChequeProprioTest, FacesPorLayoutIguaisAosArquivosEsperados)
{
    // Without the folder there is nothing to compare with, so the test stops here rather than
    // failing once per bank.
    const QString pasta = pastaCheques();
    ASSERT_FALSE(pasta.isEmpty());
    DesktopTeste desktop(QStringLiteral("file"));
    const QString arquivo = PastaAreaTrabalho() + QStringLiteral("/cheque.txt");
    for (int banco : {341, 1, 237, 70}) {
        SCOPED_TRACE(banco);
        // The same path is used for each bank. Removing the file first makes sure that the bytes
        // read below were written in this turn and are not the face of the bank before.
        QFile::remove(arquivo);
        EXPECT_EQ(ImprimirChequeTexto(PortaArquivo, faceExemplo(banco)), arquivo);
        const QByteArray escrito = lerCheque(arquivo);
        const QString esperado = pasta + QStringLiteral("/cheque_%1.txt").arg(banco);
        // With this variable set, the run writes the faces just produced over the expected files,
        // and the comparison below then reads them back. The QFile ends with the block, which
        // flushes it before that reading. Use it after a wanted change of layout and look at the
        // difference in the files.
        if (qEnvironmentVariableIsSet("ZV_GRAVAR_CHEQUES")) {
            QFile f(esperado);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(escrito);
        }
        EXPECT_EQ(escrito, lerCheque(esperado));
        // only bank 341 carries ESC sequences into the file
        EXPECT_EQ(escrito.contains('\x1b'), banco == 341);
    }
    // The last bank left its file here; it has to go, or the check that bank 999 wrote nothing
    // would find it.
    QFile::remove(arquivo);
    EXPECT_EQ(mensagemDe([] { ImprimirChequeTexto(PortaArquivo, faceExemplo(999)); }),
              QStringLiteral("O Layout de cheque para este banco Não está configurado!"));
    EXPECT_FALSE(QFile::exists(arquivo));
    // to a printer the set-up comes first: ESC J n, ESC x 0, ESC P, ESC SI, ESC 0
    EXPECT_TRUE(MontarFaceCheque(faceExemplo(237), true).startsWith(QByteArray("\x1bJ\x02\x1bx", 5) + QByteArray(1, '\0') + "\x1bP\x1b\x0f\x1b" "0"));
    // The n of ESC J depends on the bank: 1 here, 2 for bank 237 above. The length is passed to
    // QByteArray because a set-up can hold a zero byte, as after ESC x, where a plain C string
    // would end.
    EXPECT_TRUE(MontarFaceCheque(faceExemplo(1), true).startsWith(QByteArray("\x1bJ\x01", 3)));
}

// The words cut to the lines, filled "-x" from each line's end; overflow dropped.
TEST_F(ChequeProprioTest, ExtensoCortadoEPreenchido)
{
    // The arguments are the indent of the first line, the width, the number of lines and the
    // value. Two blanks plus "DEZ REAIS" take 11 of the 20 places and the fill takes the other 9,
    // ending on "-". The second line has no words, so it is ten times "-x".
    const QStringList curto = MontarExtensoCheque(2, 20, 2, D("10"));
    EXPECT_EQ(curto, (QStringList{QStringLiteral("  DEZ REAIS-x-x-x-x-"), QStringLiteral("-x-x-x-x-x-x-x-x-x-x")}));
    // Two lines of 10 hold 20 characters, fewer than the words of 1510.35. The cut falls on the
    // character, not between words, so joining the lines gives the first 20 characters of the text
    // and no fill.
    const QStringList longo = MontarExtensoCheque(0, 10, 2, D("1510.35"));
    ASSERT_EQ(longo.size(), 2);
    // The expected text goes through the same steps as the printed one, without accents and in
    // capitals, so the comparison is about the cutting alone.
    const QString todo = RemoverAcentos(ValorPorExtenso(true, D("1510.35"))).toUpper();
    EXPECT_EQ(longo.join(QString()), todo.left(20));
    for (const QString &l : longo) EXPECT_EQ(l.size(), 10);
}

// Two payables paid with one cheque: the interest spread, the documents "AC" with the cheque's
// data; a cheque below the total is refused with nothing written; the cancellation restores
// each document from its link and leaves the same number on another account alone.
TEST_F(ChequeProprioTest, PagamentoECancelamento)
{
    // 300 and 200, so the documents add up to 500 in all the sums below.
    const int a = Pagar(5121, "300"), b = Pagar(5122, "200");
    // The cheque must equal the documents plus the interest: 300 + 200 + 10 = 510, and 505 is
    // refused.
    EXPECT_EQ(mensagemDe([&] { PagarComCheque(Cheque(CaixaA, "124", "505", "445566", "10"), {{Empresa, a}, {Empresa, b}}); }),
              QStringLiteral("Soma total das parcelas não confere com o valor do cheque."));
    // The refusal left neither a cheque nor a changed counter, which is why number 124 can still
    // be used further down.
    EXPECT_EQ(Cheques(), 0);
    EXPECT_EQ(CxCheque(CaixaA), 123);
    EXPECT_EQ(mensagemDe([&] { PagarComCheque(Cheque(CaixaA, "124", "510"), {}); }), QStringLiteral("Selecione ao menos um documento."));
    // The interest is what the cheque has above the documents: 505 - 500 = 5. A cheque below them
    // gives 0, never a negative interest.
    EXPECT_EQ(JurosDoCheque(D("505"), D("500")), D("5"));
    EXPECT_EQ(JurosDoCheque(D("400"), D("500")), Decimal(0));

    // the same number on another account of the bank, paying another document
    const int c = Pagar(5123, "50");
    // Accepted with number 124 because the account differs. This cheque stays in place until the
    // end, to show that neither the payment nor the cancellation of the other 124 reaches it.
    const int outro = PagarComCheque(Cheque(OutroCaixa341, "124", "50", "998877"), {{Empresa, c}});
    // Kept as the document stands after its payment, to be compared once the other cheque is
    // cancelled.
    const QString docOutro = Doc(c);

    // The interest of 10 is shared by the weight of each document: 300/500 of it is 6, giving 306,
    // and 200/500 is 4, giving 204. The two still add up to the 510 of the cheque.
    const int cheque = PagarComCheque(Cheque(CaixaA, "124", "510", "445566", "10"), {{Empresa, a}, {Empresa, b}});
    // The paid document takes over the cheque's number, bank, agency and account. Its charge type
    // becomes the lowest code with tctdoc "CH", read here from the table because it need not be
    // the 5101 of this test.
    EXPECT_EQ(Doc(a), QStringLiteral("AC|306.00|124|%1|341|0912|445566|6.00").arg(Contar(QStringLiteral("select tccod from tc where tctdoc = 'CH' order by tccod limit 1"))));
    EXPECT_TRUE(Doc(b).startsWith(QStringLiteral("AC|204.00|124|")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cheque where cheq_id = :0 and cheq_valor = 510 and cheq_juros = 10 and cheq_numero = '124'"), cheque), 1);
    EXPECT_EQ(CxCheque(CaixaA), 124);
    // One history row for each document, not one for the cheque.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdoccod in (5121, 5122) and docsdocsta = 'AC'")), 2);
    // a document already paid cannot be paid again
    EXPECT_EQ(mensagemDe([&] { PagarComCheque(Cheque(CaixaA, "125", "306"), {{Empresa, a}}); }),
              QStringLiteral("O documento 5121 não está mais em aberto."));
    // the number is not issued twice on the account
    const int d = Pagar(5124, "10");
    // The document is open and the value is right, so the number is the one thing left to refuse:
    // 124 already exists on account 445566.
    EXPECT_EQ(mensagemDe([&] { PagarComCheque(Cheque(CaixaA, "124", "10"), {{Empresa, d}}); }),
              QStringLiteral("O cheque 124 já foi emitido nesta conta."));

    // Takes the id of the cheque, not its number, as two cheques numbered 124 exist at this point.
    CancelarChequeProprio(cheque);
    // Value, number, charge type, bank, agency, account and interest are all as Pagar wrote them.
    // Taking the interest off the value alone would not pass.
    EXPECT_EQ(Doc(a), QStringLiteral("LA|300.00|NF5121|%1|1|77|88|0.00").arg(TcDinheiro));
    EXPECT_EQ(Doc(b), QStringLiteral("LA|200.00|NF5122|%1|1|77|88|0.00").arg(TcDinheiro));
    // The history rows of the payment go as well, so a later payment and cancellation start from
    // the same state as the first.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdoccod in (5121, 5122) and docsdocsta = 'AC'")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cheque where cheq_id = :0"), cheque), 0);
    EXPECT_EQ(Doc(c), docOutro);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cheque where cheq_id = :0"), outro), 1);
    EXPECT_EQ(CxCheque(CaixaA), 124);  // the counter is not touched

    // a document with no history before the payment regains "LA"
    const int e = Pagar(5125, "80");
    // Removes the one row that tells the earlier status.
    ExecutarComando(QStringLiteral("delete from docs where docsdoccod = :0"), e);
    CancelarChequeProprio(PagarComCheque(Cheque(CaixaA, "130", "80"), {{Empresa, e}}));
    EXPECT_TRUE(Doc(e).startsWith(QStringLiteral("LA|80.00|NF5125|")));
    // a settled document keeps its cheque
    const int f = Pagar(5126, "90");
    // Status "BA" is set by hand after the payment, as if the document had been settled meanwhile.
    // The cancellation must then throw and leave the cheque row, since the document still depends
    // on it.
    const int chequeF = PagarComCheque(Cheque(CaixaA, "131", "90"), {{Empresa, f}});
    ExecutarComando(QStringLiteral("update doc set docsta = 'BA' where doccod = :0"), f);
    EXPECT_FALSE(mensagemDe([&] { CancelarChequeProprio(chequeF); }).isEmpty());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cheque where cheq_id = :0"), chequeF), 1);
}

// Two users issuing the same next number on one box: the second waits on the box and is
// refused; the counter never goes backwards.
TEST_F(ChequeProprioTest, NumeroSobBloqueioDoCaixa)
{
    // A connection of its own with an open transaction: what it locks stays locked until that
    // transaction ends, which is what the second user runs into.
    auto a = BancoTeste::novaConexao(QStringLiteral("cheque1"));
    a->iniciarTransacao();
    TransferirEntreCaixas(Transf("100"), a.get());
    QString recusa;
    // Same box and same number with another value, so a second cheque or pair would be easy to
    // tell from the first.
    const TDadosTransferencia segunda = Transf("70");
    // Runs the second transfer on another connection while the first transaction is still open.
    // The result tells whether it had to wait, and recusa receives the message it ended with.
    const bool bloqueado = Concorrente(a.get(), [&](TBancoDados *c) { TransferirEntreCaixas(segunda, c); }, recusa);
    EXPECT_TRUE(bloqueado);
    EXPECT_EQ(recusa, QStringLiteral("O cheque 124 já foi emitido nesta conta."));
    // Counted without the first connection, so the first transfer is committed by now, and it is
    // the only one: one cheque and two movements.
    EXPECT_EQ(Cheques(), 1);
    EXPECT_EQ(MovsTransf(), 2);
    // Numbers may skip ahead: 300 is taken after 124 and the counter follows it. Then 250 is free
    // and accepted, but the counter stays at 300, as going back would offer numbers already used.
    TDadosTransferencia maior = Transf("5");
    maior.numeroCheque = QStringLiteral("300");
    TransferirEntreCaixas(maior);
    TDadosTransferencia menor = Transf("5");
    menor.numeroCheque = QStringLiteral("250");
    TransferirEntreCaixas(menor);
    EXPECT_EQ(CxCheque(CaixaA), 300);
}

// A transfer by cheque: the cheque, the counter, the linked "TR" pair; the reversal of one side
// takes the other. Refusals write nothing.
TEST_F(ChequeProprioTest, TransferenciaEntreCaixas)
{
    const TResultadoTransferencia r = TransferirEntreCaixas(Transf("1000"));
    // The id goes into the queries below, so there is no point in going on without it.
    ASSERT_GT(r.cheque, 0);
    // Number "000124" is stored as "124", without the zeros. The payee and the interest stay null,
    // since they belong to a cheque that pays documents.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cheque where cheq_id = :0 and cheq_valor = 1000 and cheq_numero = '124'"
                                    " and cheq_nominal is null and cheq_juros is null"),
                     r.cheque),
              1);
    EXPECT_EQ(CxCheque(CaixaA), 124);
    // Descending order puts the debit "D" before the credit "C". After the box comes cxmvdoccod,
    // which on each side holds the code of the other movement; both sides carry the same cheque id
    // and the same value.
    const QString pares = ValorTexto(SelecionarValor(
        QStringLiteral("select string_agg(cxmvtipo || cxmvcxcod || ':' || cxmvdoccod || ':' || cxmv_cheq_id_transf || ':' || cxmvv::text || ':' || tcxmvsigla,"
                       " ',' order by cxmvtipo desc) from cxmv join tcxmv on tcxmvcod = cxmvtcxmvcod where cxmvcod in (:0, :1)"),
        {r.movimentoDebito, r.movimentoCredito}));
    // %1 is the credit's code and stands in the debit's part; %2 is the debit's and stands in the
    // credit's part. Swapped links would fail here.
    EXPECT_EQ(pares, QStringLiteral("D7601:%1:%3:1000.00:TR,C7602:%2:%3:1000.00:TR").arg(r.movimentoCredito).arg(r.movimentoDebito).arg(r.cheque));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmvs where cxmvscxmvcod in (:0, :1) and cxmvsdhf is not null"), QVariantList{r.movimentoDebito, r.movimentoCredito}), 2);
    // Only the credit is named, yet 2 movements are reversed: the service reaches the debit
    // through the link checked above.
    EXPECT_EQ(TServicoEstornoLancamentoMovCaixa().Estornar(Empresa, r.movimentoCredito, QStringLiteral("transferência lançada errada"), 1), 2);
    EXPECT_EQ(Status(r.movimentoDebito), QStringLiteral("X"));

    // not by cheque: no cheque, no counter change
    const TResultadoTransferencia dinheiro = TransferirEntreCaixas(Transf("40", TcDinheiroTr));
    // The data still held number 000124, but the charge type is "DH", so the cheque id is 0 and
    // the counter remains at 124.
    EXPECT_EQ(dinheiro.cheque, 0);
    EXPECT_EQ(Contar(QStringLiteral("select cxmv_cheq_id_transf from cxmv where cxmvcod = :0"), dinheiro.movimentoDebito), 0);
    EXPECT_EQ(CxCheque(CaixaA), 124);

    // CaixaA is closed up to day 12 and CaixaB up to day 14. The first days that accept a movement
    // are therefore 13 for the debit and 15 for the credit; the different days show that each side
    // is checked against its own box.
    Fechar(CaixaA, Dia(12), "0");
    Fechar(CaixaB, Dia(14), "0");
    // One refusal: the change that breaks a valid transfer, the field the exception must point to
    // and its message.
    struct Caso {
        std::function<void(TDadosTransferencia &)> mudar;
        CampoTransferencia campo;
        QString mensagem;
    };
    // Each case breaks one rule and leaves the rest valid. A closed day is the closing day itself
    // for the debit (12) and a day before the closing for the credit (13, closed up to 14). In the
    // case with equal boxes both dates are day 13, open on CaixaA, so no date can be the reason.
    const QList<Caso> casos{
        {[](TDadosTransferencia &t) { t.origem = 0; }, CampoTransferencia::Origem, QStringLiteral("Informe de qual caixa saíra a transferência.")},
        {[](TDadosTransferencia &t) { t.conciliacaoDebito = Dia(12); }, CampoTransferencia::DataDebito,
         QStringLiteral("Data de Lançamento não permitida. Caixa de envio fechado.")},
        {[](TDadosTransferencia &t) { t.destino = 0; }, CampoTransferencia::Destino, QStringLiteral("Informe para qual caixa irá a transferência.")},
        {[](TDadosTransferencia &t) { t.conciliacaoCredito = Dia(13); }, CampoTransferencia::DataCredito,
         QStringLiteral("Data de Lançamento não permitida. Caixa de destino fechado.")},
        {[](TDadosTransferencia &t) { t.destino = CaixaA; t.conciliacaoCredito = t.conciliacaoDebito; }, CampoTransferencia::Origem,
         QStringLiteral("A transferência deve ser feita entre caixas distintos.")},
        {[](TDadosTransferencia &t) { t.contaCredito = 0; }, CampoTransferencia::ContaCredito, QStringLiteral("Informe a Conta Crédito de Transferência.")},
        {[](TDadosTransferencia &t) { t.contaDebito = 0; }, CampoTransferencia::ContaDebito, QStringLiteral("Informe a Conta Débito de Transferência.")},
        {[](TDadosTransferencia &t) { t.valor = Decimal(0); }, CampoTransferencia::Valor, QStringLiteral("Informe o valor.")},
    };
    // Taken after the transfers above, so that the comparison at the end is about the refused ones
    // alone.
    const int movs = MovsTransf(), cheques = Cheques();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        // The valid starting point: number 900 is free and both days are open. Had any case been
        // written, the counter would have gone to 900 and the last check would show it.
        TDadosTransferencia t = Transf("10");
        t.numeroCheque = QStringLiteral("900");
        t.conciliacaoDebito = Dia(13);
        t.conciliacaoCredito = Dia(15);
        c.mudar(t);
        // The field is checked along with the message, because the window needs it to know where
        // to send the user. A transfer that goes through reaches ADD_FAILURE.
        try {
            TransferirEntreCaixas(t);
            ADD_FAILURE();
        } catch (const ExcecaoTransferencia &e) {
            EXPECT_EQ(e.mensagem(), c.mensagem);
            EXPECT_EQ(e.campo(), c.campo);
        }
    }
    EXPECT_EQ(MovsTransf(), movs);
    EXPECT_EQ(Cheques(), cheques);
    EXPECT_EQ(CxCheque(CaixaA), 124);
    // the day after the closings is accepted
    TDadosTransferencia aceita = Transf("10", TcDinheiroTr);
    // The dates of the starting point above, unchanged: this proves that the cases were refused
    // for their own change and not for these days.
    aceita.conciliacaoDebito = Dia(13);
    aceita.conciliacaoCredito = Dia(15);
    EXPECT_GT(TransferirEntreCaixas(aceita).movimentoCredito, 0);
}


// The payment window: the supplier's payables selected, two marked, the value typed gives the
// interest; a wrong value is refused with nothing written; the right one pays. Found again with
// "&Buscar" it shows the documents it paid and prints its face; the cancellation window shows
// it and, with Yes, restores the documents.
TEST_F(ChequeProprioTest, JanelasDePagamentoECancelamento)
{
    UsuarioLogado = QStringLiteral("zorvane");
    const int a = Pagar(5131, "300"), b = Pagar(5132, "200");
    auto *w = new TFrmPagCheque;
    w->EditParCod->setText(QString::number(Fornecedor));
    w->CheckQualquerData->setChecked(true);
    w->Selecionar();
    // The selection must leave the window in its typing state before anything can be marked.
    ASSERT_TRUE(w->Digitando());
    for (int doc : {a, b}) {
        // MarcarLinha works on the current row, so the document has to be found first.
        ASSERT_TRUE(w->Lista.Q.localizar(QStringLiteral("doccod"), doc)) << doc;
        w->MarcarLinha();
    }
    EXPECT_EQ(w->LabelTotal->text(), QStringLiteral("500,00"));
    // a title other than the mark's searches the documents; the marks stay
    EXPECT_TRUE(BuscarPeloTitulo(w->DBGrid1, w->Lista.Q, QStringLiteral("doccod"), QString::number(b), QStringLiteral("Busca de Documentos"), QStringLiteral("Documento não encontrado.")));
    // A code that is not in the list gives false, and the total below shows that the marks are
    // still those of the two documents.
    EXPECT_FALSE(BuscarPeloTitulo(w->DBGrid1, w->Lista.Q, QStringLiteral("doccod"), QStringLiteral("99999999"), QStringLiteral("Busca de Documentos"), QStringLiteral("Documento não encontrado.")));
    EXPECT_EQ(w->LabelTotal->text(), QStringLiteral("500,00"));
    w->EditCxCod->setText(QString::number(CaixaA));
    w->EditNumero->setText(QStringLiteral("124"));
    w->EditAgencia->setText(QStringLiteral("0912"));
    w->EditCC->setText(QStringLiteral("445566"));
    w->EditEmitente->setText(QStringLiteral("EMPRESA DOC"));
    w->EditNominal->setText(QStringLiteral("FORNECEDOR CHEQUE"));
    w->EditValor->setText(QStringLiteral("490,00"));
    // Called directly, in place of the focus leaving the value field. 490 is below the 500 marked,
    // so the interest shown is 0,00 and not -10,00.
    w->SairValor();
    EXPECT_EQ(w->EditJuros->text(), QStringLiteral("0,00"));
    // Forgets earlier dialogs, so that the last text read below comes from this Gravar.
    RespondedorDialogos::instancia().limpar();
    EXPECT_FALSE(w->Gravar());
    // The first line of the recorded text is skipped and what follows it is compared.
    EXPECT_EQ(RespondedorDialogos::instancia().ultimoTexto().section(u'\n', 1).trimmed(), QStringLiteral("Soma total das parcelas não confere com o valor do cheque."));
    EXPECT_EQ(Cheques(), 0);
    w->EditValor->setText(QStringLiteral("510,00"));
    // The interest has to be worked out again for the new value: 510 - 500 = 10.
    w->SairValor();
    EXPECT_EQ(w->EditJuros->text(), QStringLiteral("10,00"));
    // The answer is queued before the call, because Gravar asks and waits inside itself.
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    ASSERT_TRUE(w->Gravar());
    EXPECT_EQ(RespondedorDialogos::instancia().ultimoTexto().section(u'\n', 1).trimmed(), QStringLiteral("Pagamento efetuado com sucesso."));
    EXPECT_TRUE(Doc(a).startsWith(QStringLiteral("AC|306.00|124|")));
    EXPECT_TRUE(Doc(b).startsWith(QStringLiteral("AC|204.00|124|")));
    EXPECT_EQ(CxCheque(CaixaA), 124);
    // The window does not give the id, so it is read from the table; it is also what both windows
    // use to show the cheque.
    const int cheque = Contar(QStringLiteral("select cheq_id from cheque where cheq_ban_id = 341 and cheq_agencia = '0912' and cheq_numero = '124'"));
    ASSERT_GT(cheque, 0);

    // found again: its documents, marked; the face to the file route
    ASSERT_TRUE(w->MostrarCheque(cheque));
    // Stored as 124 and shown with six digits.
    EXPECT_EQ(w->EditNumero->text(), QStringLiteral("000124"));
    EXPECT_EQ(w->EditCxCod->text(), QString::number(CaixaA));
    // The total now comes from the paid values, 306 + 204, so it equals the cheque and no longer
    // the 500 marked before.
    EXPECT_EQ(w->LabelTotal->text(), QStringLiteral("510,00"));
    EXPECT_TRUE(w->tbImprimir->isEnabled());
    // Sends the output to the file route, so the face can be read back without a printer.
    DesktopTeste desktop(QStringLiteral("file"));
    const QString arquivo = w->ImprimirCheque(PortaArquivo);
    EXPECT_TRUE(arquivo.endsWith(QStringLiteral("cheque.txt"))) << arquivo.toStdString();
    EXPECT_FALSE(lerCheque(arquivo).isEmpty());
    delete w;

    auto *c = new TFrmCanCheque;
    ASSERT_TRUE(c->MostrarCheque(cheque));
    // The two documents paid by this cheque, found through the link.
    EXPECT_EQ(c->Lista.Q.quantidadeRegistros(), 2);
    // "Não" must leave everything as it was; the same window then goes on with "Sim", which shows
    // that the refusal did not lose the cheque shown.
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
    EXPECT_FALSE(c->Cancelar());
    EXPECT_EQ(Cheques(), 1);
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    ASSERT_TRUE(c->Cancelar());
    EXPECT_EQ(RespondedorDialogos::instancia().ultimoTexto().section(u'\n', 1).trimmed(), QStringLiteral("Cheque Cancelado com Sucesso"));
    EXPECT_EQ(Doc(a), QStringLiteral("LA|300.00|NF5131|%1|1|77|88|0.00").arg(TcDinheiro));
    EXPECT_EQ(Doc(b), QStringLiteral("LA|200.00|NF5132|%1|1|77|88|0.00").arg(TcDinheiro));
    EXPECT_EQ(Cheques(), 0);
    // After the cancellation the window shows no cheque, so the deleted one cannot be cancelled
    // twice from here.
    EXPECT_EQ(c->ChequeMostrado(), 0);
    delete c;
}

// The drawn copy of the shown cheque: the documents it paid through its link (never another
// cheque of the same number), the box, the date line, and the company's logo from its settings.
TEST_F(ChequeProprioTest, CopiaDoChequeComSeusDocumentos)
{
    // The blank at the end of the town is cut before the comma, the day has two digits and the
    // month is written out in Portuguese.
    EXPECT_EQ(DataCopiaCheque(QStringLiteral("RECIFE "), QDate(2026, 3, 5)), QStringLiteral("RECIFE, 05 de março de 2026"));
    // Registered before anything prints; the end of this test asks for the report by its name,
    // CopiaCheque.RAV.
    RegistrarCopiaCheque();
    const int a = Pagar(5141, "300"), b = Pagar(5142, "200"), c = Pagar(5143, "50");
    // Same number 124 on the other account, paying 5143. If the copy looked for its documents by
    // number, 5143 would appear in it.
    PagarComCheque(Cheque(OutroCaixa341, "124", "50", "998877"), {{Empresa, c}});
    const int cheque = PagarComCheque(Cheque(CaixaA, "124", "510", "445566", "10"), {{Empresa, a}, {Empresa, b}});
    QString texto, html;
    int execucoes = 0;
    // Takes the place of the printing: the finished document is kept as plain text, for the
    // values, and as HTML, for the image, and the runs are counted.
    DefinirExecutorRAV([&](QTextDocument &d, const QString &, QPageLayout::Orientation) {
        texto = d.toPlainText();
        html = d.toHtml();
        ++execucoes;
    });
    auto *w = new TFrmPagCheque;
    EXPECT_FALSE(w->tbImprimirCopia->isEnabled());
    RespondedorDialogos::instancia().limpar();
    // Called past the disabled button: the method checks for itself, tells the user and produces
    // no document.
    EXPECT_FALSE(w->ImprimirCopiaCheque());
    EXPECT_EQ(RespondedorDialogos::instancia().ultimoTexto().section(u'\n', 1).trimmed(), QStringLiteral("Nestas condições não há o que ser impresso."));
    EXPECT_EQ(execucoes, 0);

    ASSERT_TRUE(w->MostrarCheque(cheque));
    EXPECT_TRUE(w->tbImprimirCopia->isEnabled());
    ASSERT_TRUE(w->ImprimirCopiaCheque());
    EXPECT_TRUE(w->tbImprimirCopia->isEnabled());
    ASSERT_EQ(execucoes, 1);
    const QString municipio = ValorTexto(SelecionarValor(QStringLiteral("select mundes from par join mun on parcod = :0 and parmuncod = muncod"), Empresa));
    // The day is read from the database, not from this machine's clock, which may differ.
    EXPECT_TRUE(texto.contains(DataCopiaCheque(municipio, SelecionarValor(QStringLiteral("select current_date")).toDate()))) << texto.toStdString();
    // The documents appear with their paid values, 306,00 and 204,00, not with the original 300
    // and 200.
    for (const QString &esperado : {QStringLiteral("5141"), QStringLiteral("5142"), QStringLiteral("306,00"), QStringLiteral("204,00"),
                                    QStringLiteral("510,00"), QStringLiteral("FORNECEDOR CHEQUE"), QStringLiteral("445566"), w->EditCxDes->text()})
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("5143"))) << texto.toStdString();
    // No logo has been set yet, so the copy must come out without an image.
    EXPECT_FALSE(html.contains(QStringLiteral("<img")));

    // with the logo: the file named in the company's settings
    QTemporaryDir pasta;
    const QString logo = pasta.filePath(QStringLiteral("logo.png"));
    QImage imagem(8, 8, QImage::Format_RGB32);
    imagem.fill(Qt::blue);
    ASSERT_TRUE(imagem.save(logo));
    // The update alone would change nothing for a company without a settings row. The insert
    // creates that row when needed and leaves an existing one untouched.
    ExecutarComando(QStringLiteral("insert into conf (confempparcod) values (:0) on conflict do nothing"), Empresa);
    ExecutarComando(QStringLiteral("update conf set conf_arq_logo = :0 where confempparcod = :1"), {logo, Empresa});
    // The second print type; the copy must carry the same documents, now with the logo.
    w->ComboTipoImpressao->setCurrentIndex(1);
    ASSERT_TRUE(w->ImprimirCopiaCheque());
    EXPECT_TRUE(html.contains(QStringLiteral("<img")) && html.contains(QStringLiteral("logo.png"))) << html.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("5141")));

    // a cheque cancelled meanwhile has nothing to print
    CancelarChequeProprio(cheque);
    execucoes = 0;
    // The window still shows the cheque, but its row is gone, so the report asked for by id gives
    // nullptr instead of an empty page.
    EXPECT_EQ(GerarRelatorioRAV(QStringLiteral("CopiaCheque.RAV"), {QStringLiteral("CHEQUE")}, {QString::number(cheque)}), nullptr);
    // The executor refers to local variables of this test, so it must be taken out before they
    // end.
    DefinirExecutorRAV({});
    delete w;
}

// The transfer window: "&Novo", the boxes, accounts and value typed, "&Gravar" writes the pair and
// goes back to idle; the same box is refused with the typed transfer kept.
TEST_F(ChequeProprioTest, JanelaDeTransferencia)
{
    // the built-in login: every right of the window
    UsuarioLogado = QStringLiteral("zorvane");
    auto *w = new TFormTransfCaixa;
    // Idle, the window cannot save; Novo has to come first.
    EXPECT_FALSE(w->tbGravar->isEnabled());
    w->Novo();
    ASSERT_TRUE(w->Editando());
    // Everything but the destination is valid, so the refusal below can come from the equal boxes
    // alone.
    w->EditCxOrigem->setText(QString::number(CaixaA));
    w->EditCxDestino->setText(QString::number(CaixaA));
    w->EditContaDeb->setText(QString::number(ContaReceita));
    w->EditContaCred->setText(QString::number(ContaReceita));
    w->EditTC->setText(QString::number(TcDinheiroTr));
    w->DtConcDeb->setDate(Dia(10));
    w->DtConcCred->setDate(Dia(10));
    w->EditValor->setText(QStringLiteral("1.000,00"));
    // The charge type is "DH", so there is no cheque to fill in.
    EXPECT_FALSE(w->GroupCheque->isEnabled());
    RespondedorDialogos::instancia().limpar();
    EXPECT_FALSE(w->Gravar());
    EXPECT_EQ(RespondedorDialogos::instancia().ultimoTexto().section(u'\n', 1).trimmed(), QStringLiteral("A transferência deve ser feita entre caixas distintos."));
    EXPECT_TRUE(w->Editando());
    EXPECT_EQ(MovsTransf(), 0);

    // Just the destination is corrected. That the next Gravar succeeds shows that the refused one
    // kept all the rest.
    w->EditCxDestino->setText(QString::number(CaixaB));
    w->EditObsDeb->setText(QStringLiteral("ACERTO SEMANAL"));
    ASSERT_TRUE(w->Gravar());
    EXPECT_FALSE(w->Editando());
    // The value is cleared, so the same amount is not sent twice by mistake.
    EXPECT_TRUE(w->EditValor->text().isEmpty());
    // the notes typed stay for the next transfer
    EXPECT_EQ(w->EditObsDeb->text(), QStringLiteral("ACERTO SEMANAL"));
    // The join asks for the link in both directions: the debit names the credit and the credit
    // names the debit. A pair linked on one side alone would count 0.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv d join cxmv c on c.cxmvcod = d.cxmvdoccod and d.cxmvcod = c.cxmvdoccod"
                                    " where d.cxmvcxcod = 7601 and d.cxmvtipo = 'D' and c.cxmvcxcod = 7602 and c.cxmvtipo = 'C'"
                                    " and d.cxmvv = 1000 and c.cxmvv = 1000")),
              1);
    EXPECT_EQ(Cheques(), 0);

    // by cheque: the cheque group opens and the cheque is issued on the origin
    w->Novo();
    EXPECT_EQ(w->EditObsDeb->text(), QStringLiteral("ACERTO SEMANAL"));
    // The boxes, accounts and dates are typed again; of the earlier transfer the test relies on
    // nothing but the notes.
    w->EditCxOrigem->setText(QString::number(CaixaA));
    w->EditCxDestino->setText(QString::number(CaixaB));
    w->EditContaDeb->setText(QString::number(ContaReceita));
    w->EditContaCred->setText(QString::number(ContaReceita));
    w->EditTC->setText(QString::number(TcCheque));
    // Typing the code of a "CH" type is enough to open the group, before anything is saved.
    EXPECT_TRUE(w->GroupCheque->isEnabled());
    w->DtConcDeb->setDate(Dia(10));
    w->DtConcCred->setDate(Dia(10));
    w->EditNumCheque->setText(QStringLiteral("000124"));
    w->EditAgencia->setText(QStringLiteral("0912"));
    w->EditCC->setText(QStringLiteral("445566"));
    w->EditEmitente->setText(QStringLiteral("EMPRESA DOC"));
    w->EditValor->setText(QStringLiteral("250,00"));
    ASSERT_TRUE(w->Gravar());
    EXPECT_EQ(Cheques(), 1);
    EXPECT_EQ(CxCheque(CaixaA), 124);
    delete w;
}

// Each code of the transfer has its list button: the list opens by a click and the row chosen
// fills the code and its description; the destination's list needs the origin first and leaves
// it out; the debit list offers the debit-kind transfer accounts, the credit list the
// credit-kind ones; "A&juda" opens the window's topic.
TEST_F(ChequeProprioTest, ListasEAjudaDaTransferencia)
{
    UsuarioLogado = QStringLiteral("zorvane");
    for (const char *sql : {"insert into grupo_conta (gc_id, gc_descricao) values (5190, 'TRANSFERENCIAS') on conflict do nothing",
                            "insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_status, conta_gc_id)"
                            " values (5191, 'TRANSF CAIXA DEBITO', '5.1.91', 'S', 'A', 'A', 5190),"
                            " (5192, 'TRANSF CAIXA CREDITO', '5.1.92', 'E', 'A', 'A', 5190),"
                            " (5193, 'TRANSF INATIVA', '5.1.93', 'E', 'A', 'I', 5190) on conflict do nothing"})
        ExecutarComando(QString::fromLatin1(sql));
    RegistrarTitulosColunasFinanceiros();   // as the program does at start-up
    auto *w = new TFormTransfCaixa;
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    // idle: no list opens
    for (QToolButton *b : {w->bbCxOrigem, w->bbContaDeb, w->bbTC, w->bbCxDestino, w->bbContaCred}) EXPECT_FALSE(b->isEnabled());
    QTest::mouseClick(w->tbNovo, Qt::LeftButton);
    ASSERT_TRUE(w->Editando());

    // the destination before the origin
    r.responder(QStringLiteral("OK"));
    // A code with no origin to check it against: the click must warn and also clear it, not leave
    // it in the field.
    w->EditCxDestino->setText(QStringLiteral("999"));
    QTest::mouseClick(w->bbCxDestino, Qt::LeftButton);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe de qual caixa saíra a transferência."))) << r.ultimoTexto().toStdString();
    EXPECT_TRUE(w->EditCxDestino->text().isEmpty());

    // an inactive box is never offered
    ExecutarComando(QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo, cxsta) values (5104, 4201, 'CAIXA LIVRO INATIVO', 'CAIXA', 'I')"
                                   " on conflict do nothing"));
    // Prepares the answer to the next list: it reads the codes of the first column, the captions
    // and the search text, then closes without choosing. The variables are held by reference and
    // filled during the click that follows, so they must still exist then.
    const auto listar = [&r](QStringList &codigos, QStringList &titulos, QString &busca) {
        r.responderCom([&codigos, &titulos, &busca](QWidget *d) {
            auto *f = qobject_cast<TFormPesquisa *>(d);
            ASSERT_TRUE(f);
            TDataSet &q = *f->QueryLoc;
            for (q.primeiro(); !q.eof(); q.proximo()) codigos << q.campo(0)->texto();
            for (int c = 0; c < f->quantidadeColunas(); ++c) titulos << f->tituloColuna(c);
            busca = f->StatusBar1->textoPainel(0);
            f->reject();
        });
    };
    // The order matters. The origin is chosen first, as BANCO LIVRO, which is CaixaA; the
    // destination's list then opens and must leave CaixaA out. The charge type comes last, and its
    // cheque type is what the checks after the loop rely on.
    const struct {
        const char *nome;
        QToolButton *botao;
        QLineEdit *codigo, *descricao;
        QString escolha, descrito;
        QStringList oferece, naoOferece, titulos;
    } casos[] = {
        {"origem", w->bbCxOrigem, w->EditCxOrigem, w->EditCxOrigemDes, QStringLiteral("BANCO LIVRO"), QStringLiteral("BANCO LIVRO"),
         {QString::number(CaixaA), QString::number(CaixaB)}, {QStringLiteral("5104")},
         {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("N.Cheque"), QStringLiteral("Agência"), QStringLiteral("C.Corr"),
          QStringLiteral("Emitente")}},
        {"destino", w->bbCxDestino, w->EditCxDestino, w->EditCxDestinoDes, QStringLiteral("CAIXA LIVRO"), QStringLiteral("CAIXA LIVRO"),
         {QString::number(CaixaB)}, {QString::number(CaixaA), QStringLiteral("5104")}, {QStringLiteral("Código"), QStringLiteral("Descrição")}},
        {"conta débito", w->bbContaDeb, w->EditContaDeb, w->EditContaDebDes, QStringLiteral("TRANSF CAIXA DEBITO"), QStringLiteral("TRANSF CAIXA DEBITO"),
         {QStringLiteral("5191")}, {QStringLiteral("5192")},
         {QStringLiteral("ID"), QStringLiteral("Descrição"), QStringLiteral("Código"), QStringLiteral("Grupo de Contas")}},
        {"conta crédito", w->bbContaCred, w->EditContaCred, w->EditContaCredDes, QStringLiteral("TRANSF CAIXA CREDITO"),
         QStringLiteral("TRANSF CAIXA CREDITO"), {QStringLiteral("5192")}, {QStringLiteral("5191"), QStringLiteral("5193")},
         {QStringLiteral("ID"), QStringLiteral("Descrição"), QStringLiteral("Código"), QStringLiteral("Grupo de Contas")}},
        {"cobrança", w->bbTC, w->EditTC, w->EditTCDes, QStringLiteral("CHEQUE TRANSF"), QStringLiteral("CHEQUE TRANSF"),
         {QString::number(TcCheque), QString::number(TcDinheiroTr)}, {QString::number(TcCartao)}, {QStringLiteral("Código"), QStringLiteral("Descrição")}},
    };
    // Two clicks for each button: the first reads the list and gives it up, the second opens it
    // again and chooses a row.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList codigos, titulos;
        QString busca;
        listar(codigos, titulos, busca);
        QTest::mouseClick(c.botao, Qt::LeftButton);
        // Looks for certain codes rather than comparing the whole list, since the database may
        // hold other rows.
        for (const QString &o : c.oferece) EXPECT_TRUE(codigos.contains(o)) << o.toStdString() << " in " << codigos.join(u',').toStdString();
        for (const QString &o : c.naoOferece) EXPECT_FALSE(codigos.contains(o)) << o.toStdString();
        // every column has its caption, and the search names the column it searches
        EXPECT_EQ(titulos, c.titulos) << titulos.join(u'|').toStdString();
        // An underscore would mean that the name of the database column is shown instead of its
        // caption.
        EXPECT_TRUE(busca.startsWith(QStringLiteral("Busca por ")) && !busca.contains(u'_')) << busca.toStdString();
        r.responderCom(EscolherNaLista(c.escolha));
        QTest::mouseClick(c.botao, Qt::LeftButton);
        EXPECT_EQ(c.descricao->text(), c.descrito);
        EXPECT_FALSE(c.codigo->text().trimmed().isEmpty());
    }
    // the destination chosen from its list fills the empty notes
    EXPECT_EQ(w->EditObsDeb->text(), QStringLiteral("Deb.Transf-Cx.Dest:") + QString::number(CaixaB));
    EXPECT_EQ(w->EditObsCred->text(), QStringLiteral("Cred.Transf-Cx.Orig:") + QString::number(CaixaA));
    // a cheque charge type chosen from the list opens the cheque group
    EXPECT_TRUE(w->GroupCheque->isEnabled());
    // The issuer was not typed; it was filled in along with the choices made from the lists.
    EXPECT_EQ(w->EditEmitente->text(), QStringLiteral("EMPRESA DOC"));

    // the help button of the toolbar, between Gravar and Sair
    EXPECT_EQ(w->topicoAjudaJanela(), 63);
    EXPECT_EQ(w->tbAjuda->text(), QStringLiteral("A&juda"));
    r.responder(QStringLiteral("OK"));
    QTest::mouseClick(w->tbAjuda, Qt::LeftButton);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Ajuda não disponível para o tópico 63."))) << r.ultimoTexto().toStdString();
    // No dialog appeared for which the test had not prepared an answer.
    EXPECT_EQ(r.naoEsperados(), 0) << r.textos().join(u'|').toStdString();
    r.limpar();
    // Esc during typing asks first, and "Sim" takes the window back to idle with nothing saved.
    r.responder(QStringLiteral("Sim"));
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->Editando());
    delete w;
}

} // namespace

} // namespace cheque_proprio_teste
