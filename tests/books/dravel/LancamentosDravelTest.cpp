// The Dravel accounting-entries file over a small ledger: company 801, customer 811 with its
// accounting codes, supplier 812 with its own, a party 813 that is neither, titles in and out
// of March 2024, documents that settled them and cash movements of a box with an accounting
// account.
#include "books/dravel/LancamentosDravel.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "support/BancoTeste.h"
#include "support/Gabarito.h"
#include "support/ArquivoForaTeste.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class LancamentosDravelTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ASSERT_TRUE(m_pasta.isValid());
        for (const char *sql : {
                 "insert into par (parcod, pardes) values (801, 'DISTRIBUIDORA DRAVEL'), (811, 'MERCADO CLIENTE'), "
                 "(812, 'FORNECEDOR ATACADO'), (813, 'PARCEIRO SEM CADASTRO'), (802, 'OUTRA FILIAL')",
                 "insert into cli (cliparcod, clicodcont, clicodhistcont) values (811, '1.1.2.01', 31)",
                 "insert into forn (forparcod, forcodcont, forcodhistcont) values (812, '2.1.1.05', 42)",
                 "insert into conta (conta_id, conta_descricao, conta_conta_contabil) values (8801, 'VENDAS', '3.1.01'), "
                 "(8802, 'COMPRAS', null)",
                 "insert into cx (cxcod, cxempparcod, cxdes, cxtipo, cx_conta_contabil) values (88, 801, 'CAIXA DRAVEL', 'CAIXA', '1.1.1.01')",
                 // titles: 5001 the customer's (settled by document 9001, with a cash movement), 5002 the
                 // supplier's without settlement, 5003 a party without rows on the last day at 23:30, 5004
                 // outside the period, 5005 paid ('B'), 5006 of another company
                 "insert into cpr (cprempparcod, cprcod, cprparcod, cprtipo, cprdocnum, cprdemi, cprdlan, cprvt, cprobs, cprsta, cpr_conta_id) values "
                 "(801, 5001, 811, 'CRC', 150, '2024-03-05', '2024-03-05', 1234.5, 'a\r\n\nb', 'A', 8801), "
                 "(801, 5002, 812, 'CPG', 7788, '2024-03-06', '2024-03-06', 99.99, null, 'A', 8802), "
                 "(801, 5003, 813, 'CRC', null, '2024-03-31 23:30', '2024-03-31', 10, 'x|y', 'A', 8801), "
                 "(801, 5004, 811, 'CRC', 151, '2024-04-01', '2024-04-01', 1, null, 'A', 8801), "
                 "(801, 5005, 811, 'CRC', 152, '2024-03-07', '2024-03-07', 1, null, 'B', 8801), "
                 "(802, 5006, 811, 'CRC', 153, '2024-03-08', '2024-03-08', 7, null, 'A', 8801)",
                 "insert into doc (doccod, docempparcod, doctipo, docsta, docv, docdevparcod, docnum, docdemi, docobs, docjurosb, docdescb) values "
                 "(9001, 801, 'CRC', 'BA', 1234.5, 811, '150', '2024-03-20', 'pago', 5, 0.5), "
                 "(9002, 801, 'CRC', 'LA', 100, 811, '150', '2024-03-21', null, 0, 0)",
                 // 9001 settles two instalments of 5001: still one settlement
                 "insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) values "
                 "(801, 5001, 1, 9001), (801, 5001, 2, 9001), (801, 5001, 3, 9002)",
                 "insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvtipo, cxmvv, cxmv_d_conc, cxmvdlanc, cxmvsta, cxmvdoccod, cxmv_conta_id, cxmvobs) "
                 "values (801, 77001, 88, 'C', 1239, '2024-03-22', '2024-03-22', 'B', 9001, 8801, 'recebido')"})
            ExecutarComando(QString::fromUtf8(sql));
    }

    TParametrosLancamentosDravel marco(int empresa = 801)
    {
        TParametrosLancamentosDravel p;
        p.de = QDate(2024, 3, 1);
        p.ate = QDate(2024, 3, 31);
        p.empresa = empresa;
        p.pasta = m_pasta.path();
        p.validacao = [this](const QString &l) { m_validacao << l; };
        return p;
    }
    QList<QByteArray> linhas(const QString &arquivo)
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QList<QByteArray> r = f.readAll().split('\n');
        if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
        return r;
    }

    QTemporaryDir m_pasta;
    QStringList m_validacao;
};

TEST_F(LancamentosDravelTest, TitulosBaixasECaixaNumeradosEmOrdem)
{
    // the progress bar counts the titles: one step each, up to the total it was given
    TParametrosLancamentosDravel p = marco();
    int total = -1;
    QList<int> passos;
    p.inicioProgresso = [&](int t) { total = t; };
    p.progresso = [&](int feitos) { passos << feitos; };
    const TResultadoLancamentosDravel r = ExportarLancamentosDravel(p);
    ASSERT_TRUE(r.gerado);
    EXPECT_EQ(total, 3);
    EXPECT_EQ(passos, (QList<int>{1, 2, 3}));
    EXPECT_TRUE(r.arquivo.endsWith(QStringLiteral("/Exportacao_01032024_31032024.txt")));
    const QList<QByteArray> ls = linhas(r.arquivo);
    const QList<QByteArray> esperado{
        // the title: debit the account's code, credit the customer's, note on one line
        "||||3.1.01|1.1.2.01|31|N|N|NFe: 150 Conta:VENDAS|050324|1234,50|a b|N|1|\r",
        // its settlement (document 9001 once, though it settled two instalments), then its cash
        "||||1.1.2.01||31|N|N|NFe: 150 Conta:VENDAS|200324|1239,00|pago|N|2|\r",
        "|||||1.1.1.01|31|N|N|NFe: 150 Conta:VENDAS|220324|1239,00|recebido|N|3|\r",
        // the supplier's title: its account has no accounting code
        "|||||2.1.1.05|42|N|N|NFe: 7788 Conta:COMPRAS|060324|99,99||N|4|\r",
        // no number, no complement; a party with neither row: empty credit and history 0
        "||||3.1.01||0|N|N||310324|10,00|x y|N|5|\r"};
    EXPECT_EQ(ls, esperado);
    EXPECT_EQ(r.linhas, 5);
    // the whole file, byte for byte
    QFile f(r.arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    CompararComGabarito(f.readAll(), CaminhoGabarito(__FILE__, QStringLiteral("Exportacao_01032024_31032024.txt")));
    EXPECT_EQ(m_validacao, (QStringList{QStringLiteral("** Validação"), QString(), QStringLiteral("** Conta Debito"),
                                        QStringLiteral("*** Parceiro 812 sem conta de débito cadastrada"), QString(),
                                        QStringLiteral("** Conta Credito"), QStringLiteral("*** Parceiro 813 sem conta de credito cadastrada"),
                                        QString(), QStringLiteral("** Fim das validações")}));
}

// The company 0 takes the titles of every company of the user (usuemp), of every company for
// the built-in login; the settlements are found in each title's own company
TEST_F(LancamentosDravelTest, TodasAsEmpresasEDigitacao)
{
    for (const char *sql : {"insert into par (parcod, pardes) values (803, 'FILIAL ALHEIA'), (815, 'USUARIO CONTABIL'), (816, 'USUARIO SEM EMPRESA')",
                            "insert into emp (empparcod) values (801), (802), (803)",
                            "insert into usuemp (usuempfunparcod, usuempempparcod) values (815, 801), (815, 802)",
                            "insert into cpr (cprempparcod, cprcod, cprparcod, cprtipo, cprdocnum, cprdemi, cprdlan, cprvt, cprsta, cpr_conta_id) "
                            "values (803, 5007, 811, 'CRC', 154, '2024-03-09', '2024-03-09', 8, 'A', 8801)"})
        ExecutarComando(QString::fromUtf8(sql));
    TParametrosLancamentosDravel p = marco(0);
    p.usuario = 815;
    const QList<QByteArray> ls = linhas(ExportarLancamentosDravel(p).arquivo);
    ASSERT_EQ(ls.size(), 6);
    EXPECT_TRUE(ls[1].contains("|200324|1239,00|")) << ls[1].toStdString();
    EXPECT_TRUE(ls[5].contains("|080324|7,00|")) << ls[5].toStdString();
    for (const QByteArray &l : ls) EXPECT_FALSE(l.contains("|090324|8,00|")) << l.toStdString();
    p.usuario = 816;
    EXPECT_FALSE(ExportarLancamentosDravel(p).gerado);
    p.todasEmpresas = true;
    const QList<QByteArray> todas = linhas(ExportarLancamentosDravel(p).arquivo);
    ASSERT_EQ(todas.size(), 7);
    EXPECT_TRUE(todas[6].contains("|090324|8,00|")) << todas[6].toStdString();
    struct Caso { const char *texto; int empresa; };
    for (const Caso &c : {Caso{"801", 801}, Caso{" 801 ", 801}, Caso{"", 0}, Caso{"8O1", 0}, Caso{"-1", 0}, Caso{"1; drop table cpr", 0},
                          Caso{"99999999999", 0}})
        EXPECT_EQ(EmpresaDigitadaDravel(QString::fromUtf8(c.texto)), c.empresa) << c.texto;
}

// One title code in two companies (company 0): each company's title takes its own settlement, in
// the order of the companies
TEST_F(LancamentosDravelTest, MesmoCodigoEmDuasEmpresas)
{
    for (const char *sql : {"insert into cpr (cprempparcod, cprcod, cprparcod, cprtipo, cprdocnum, cprdemi, cprdlan, cprvt, cprsta, cpr_conta_id) "
                            "values (802, 5001, 811, 'CRC', 160, '2024-03-10', '2024-03-10', 20, 'A', 8801)",
                            "insert into doc (doccod, docempparcod, doctipo, docsta, docv, docdevparcod, docnum, docdemi) values "
                            "(9201, 802, 'CRC', 'BA', 20, 811, '160', '2024-03-23')",
                            "insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) values (802, 5001, 1, 9201)"})
        ExecutarComando(QString::fromUtf8(sql));
    TParametrosLancamentosDravel p = marco(0);
    p.todasEmpresas = true;
    const QList<QByteArray> ls = linhas(ExportarLancamentosDravel(p).arquivo);
    ASSERT_EQ(ls.size(), 8);
    // 5001 of 801 with its settlement and cash, then 5001 of 802 with its settlement
    EXPECT_TRUE(ls[0].contains("|050324|1234,50|")) << ls[0].toStdString();
    EXPECT_TRUE(ls[1].contains("|200324|1239,00|pago|")) << ls[1].toStdString();
    EXPECT_TRUE(ls[2].contains("|220324|1239,00|recebido|")) << ls[2].toStdString();
    EXPECT_TRUE(ls[3].contains("|100324|20,00|")) << ls[3].toStdString();
    EXPECT_TRUE(ls[4].contains("NFe: 160 Conta:VENDAS|230324|20,00||N|5|")) << ls[4].toStdString();
    EXPECT_TRUE(ls[5].contains("|060324|99,99|")) << ls[5].toStdString();
}

TEST_F(LancamentosDravelTest, SemTitulosNenhumArquivo)
{
    // a folder that does not exist is refused before anything is read
    for (const QString &pasta : {QString(), m_pasta.filePath(QStringLiteral("nao_existe"))}) {
        TParametrosLancamentosDravel p = marco();
        p.pasta = pasta;
        try {
            ExportarLancamentosDravel(p);
            ADD_FAILURE() << "pasta aceita: " << pasta.toStdString();
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), QStringLiteral("Local Inexistente."));
        }
    }
    EXPECT_TRUE(m_validacao.isEmpty());
    TParametrosLancamentosDravel p = marco();
    p.de = p.ate = QDate(2023, 1, 1);
    const TResultadoLancamentosDravel r = ExportarLancamentosDravel(p);
    EXPECT_FALSE(r.gerado);
    EXPECT_FALSE(QFile::exists(r.arquivo));
    EXPECT_TRUE(m_validacao.isEmpty());
}

// Each way a settling document is found and described, in June 2024: a document with its own
// account and a cash row whose party is the first title's; one document of two titles taking
// the first one's account, its debtor a supplier; a document whose first title lies outside the
// period without an account (the next title with one names it) and whose first cash rows are of
// a box without an accounting account or not settled; a document not settled with a cash row;
// a code that is another company's document, found only by its cash row; a title settled by two
// documents, in the order of their codes.
TEST_F(LancamentosDravelTest, BaixasDeCadaForma)
{
    for (const char *sql : {
             "insert into cx (cxcod, cxempparcod, cxdes, cxtipo, cx_conta_contabil) values (89, 801, 'CAIXA SEM CONTA', 'CAIXA', '  ')",
             // an account code ending in a no-break space, a description beyond ASCII
             "insert into conta (conta_id, conta_descricao, conta_conta_contabil) values (8803, 'SERVIÇOS', '3.1.02\xc2\xa0')",
             "insert into cpr (cprempparcod, cprcod, cprparcod, cprtipo, cprdocnum, cprdemi, cprdlan, cprvt, cprobs, cprsta, cpr_conta_id) values "
             "(801, 6000, 813, 'CRC', 600, '2024-05-20', '2024-05-20', 50, null, 'A', null), "
             "(801, 6001, 811, 'CRC', 601, '2024-06-03', '2024-06-03', 100, null, 'A', 8801), "
             "(801, 6002, 812, 'CPG', 602, '2024-06-04', '2024-06-04', 200, null, 'A', 8801), "
             "(801, 6003, 811, 'CRC', 603, '2024-06-05', '2024-06-05', 300, null, 'A', null), "
             "(801, 6004, 813, 'CRC', 604, '2024-06-06', '2024-06-06', 400, null, 'A', 8802), "
             "(801, 6005, 811, 'CRC', 605, '2024-06-07', '2024-06-07', 500, null, 'A', 8801), "
             "(801, 6006, 811, 'CRC', 606, '2024-06-08', '2024-06-08', 60, ' | ', 'A', 8801), "
             "(801, 6007, 811, 'CRC', 607, '2024-06-09', '2024-06-09', -12.5, 'Pagto à vista\r\nçã|ok', 'A', 8803)",
             "insert into doc (doccod, docempparcod, doctipo, docsta, docv, docdevparcod, docnum, doc_notafiscal, docdemi, docobs, docjurosb, "
             "docdescb, doc_conta_id) values "
             "(9101, 801, 'CRC', 'BA', 100, 811, '601', 'NF 77', '2024-06-10', 'um', 0, 0, 8802), "
             "(9102, 801, 'CPG', 'BA', 500, 812, '602', '  ', '2024-06-11', null, 1.23, 0.01, null), "
             "(9103, 801, 'CRC', 'BA', 450, 813, '604', null, '2024-06-12', 'tres', null, null, null), "
             "(9104, 801, 'CRC', 'LA', 500, 811, '605', null, '2024-06-13', null, 0, 0, 8801), "
             "(9105, 802, 'CRC', 'BA', 7, 811, '999', null, '2024-06-14', null, 0, 0, 8801), "
             "(9106, 801, 'CRC', 'BA', 30, 811, '606a', null, '2024-06-15', null, 0, 0, 8801), "
             "(9107, 801, 'CRC', 'BA', 30, 811, '606b', null, '2024-06-16', null, 0, 0, 8801)",
             "insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) values "
             "(801, 6001, 1, 9101), (801, 6002, 1, 9102), (801, 6003, 1, 9102), (801, 6000, 1, 9103), (801, 6004, 1, 9103), "
             "(801, 6005, 1, 9104), (801, 6005, 2, 9105), (801, 6006, 1, 9107), (801, 6006, 2, 9106)",
             "insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvtipo, cxmvv, cxmv_d_conc, cxmvdlanc, cxmvsta, cxmvdoccod, cxmv_conta_id, "
             "cxmvobs, cxmvnumdoc, cxmvparcod) values "
             "(801, 78001, 88, 'C', 100, '2024-06-10', '2024-06-10', 'B', 9101, 8801, 'cx um', 'CX1', 813), "
             "(801, 78002, 89, 'C', 450, '2024-06-12', '2024-06-12', 'B', 9103, 8801, 'sem conta', null, null), "
             "(801, 78003, 88, 'C', 450, '2024-06-12', '2024-06-12', 'A', 9103, 8801, 'aberto', null, null), "
             "(801, 78004, 88, 'C', 450.456, '2024-06-12', '2024-06-12', 'B', 9103, 8802, 'tres\nlinhas', null, null), "
             "(801, 78005, 88, 'C', 500, '2024-06-13', '2024-06-13', 'B', 9104, 8801, null, ' ', null), "
             "(801, 78006, 88, 'C', 7, '2024-06-14', '2024-06-14', 'B', 9105, 8801, null, 'R5', 812), "
             "(802, 78007, 88, 'C', 7, '2024-06-14', '2024-06-14', 'B', 9105, 8801, null, 'R6', 812)"})
        ExecutarComando(QString::fromUtf8(sql));
    TParametrosLancamentosDravel p = marco();
    p.de = QDate(2024, 6, 1);
    p.ate = QDate(2024, 6, 30);
    m_validacao.clear();
    const TResultadoLancamentosDravel r = ExportarLancamentosDravel(p);
    const QList<QByteArray> esperado{
        "||||3.1.01|1.1.2.01|31|N|N|NFe: 601 Conta:VENDAS|030624|100,00||N|1|\r",
        // the document's own account and invoice number; its cash row's party is the title's
        "||||1.1.2.01||31|N|N|NFe: NF 77 Conta:COMPRAS|100624|100,00|um|N|2|\r",
        "|||||1.1.1.01|31|N|N|NFe: CX1 Conta:VENDAS|100624|100,00|cx um|N|3|\r",
        // the supplier's title and its document (interest less discount), whose other title
        // (6003) has no account and so no line of its own
        "||||3.1.01|2.1.1.05|42|N|N|NFe: 602 Conta:VENDAS|040624|200,00||N|4|\r",
        "||||2.1.1.05||42|N|N|NFe: 602 Conta:VENDAS|110624|501,22||N|5|\r",
        // a party with no rows; the document's first title (May, no account) gives way to the
        // next with one; its cash row is the first settled one of a box with an account
        "||||||0|N|N|NFe: 604 Conta:COMPRAS|060624|400,00||N|6|\r",
        "|||||||N|N|NFe: 604 Conta:COMPRAS|120624|450,00|tres|N|7|\r",
        "|||||1.1.1.01||N|N|NFe: 604 Conta:COMPRAS|120624|450,46|tres linhas|N|8|\r",
        // a document not settled: its cash row only; another company's document: the cash
        // row's own party
        "||||3.1.01|1.1.2.01|31|N|N|NFe: 605 Conta:VENDAS|070624|500,00||N|9|\r",
        "|||||1.1.1.01|31|N|N|NFe: 605 Conta:VENDAS|130624|500,00||N|10|\r",
        "|||||1.1.1.01|42|N|N|NFe: R5 Conta:VENDAS|140624|7,00||N|11|\r",
        // two documents in the order of their codes
        "||||3.1.01|1.1.2.01|31|N|N|NFe: 606 Conta:VENDAS|080624|60,00|   |N|12|\r",
        "||||1.1.2.01||31|N|N|NFe: 606a Conta:VENDAS|150624|30,00||N|13|\r",
        "||||1.1.2.01||31|N|N|NFe: 606b Conta:VENDAS|160624|30,00||N|14|\r",
        // CP-1252 letters, the no-break space trimmed, a negative amount
        "||||3.1.02|1.1.2.01|31|N|N|NFe: 607 Conta:SERVI\xc7OS|090624|-12,50|Pagto \xe0 vista \xe7\xe3 ok|N|15|\r"};
    EXPECT_EQ(linhas(r.arquivo), esperado);
    EXPECT_EQ(r.linhas, esperado.size());
    EXPECT_TRUE(m_validacao.contains(QStringLiteral("*** Parceiro 813 sem conta de débito cadastrada")));
    EXPECT_TRUE(m_validacao.contains(QStringLiteral("*** Parceiro 813 sem conta de credito cadastrada")));
}

// An error in the middle leaves the earlier file as it was and nothing aside
TEST_F(LancamentosDravelTest, ErroMantemOArquivoAnterior)
{
    const QString nome = ArquivoLancamentosDravel(m_pasta.path(), QDate(2024, 3, 1), QDate(2024, 3, 31));
    {
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior\r\n");
    }
    TParametrosLancamentosDravel p = marco();
    p.progresso = [](int feitos) {
        if (feitos == 2) throw Excecao(QStringLiteral("interrompido"));
    };
    EXPECT_THROW(ExportarLancamentosDravel(p), Excecao);
    EXPECT_EQ(linhas(nome), (QList<QByteArray>{"anterior\r"}));
    EXPECT_EQ(QDir(m_pasta.path()).entryList(QDir::Files).size(), 1);
}

} // namespace

namespace {

// The entries' export name a symbolic link to a file outside the folder: the link is replaced,
// the outside file untouched; a folder that cannot be written: refused in words.
TEST_F(LancamentosDravelTest, LinkSimbolicoEPastaSemGravacao)
{
    const TArquivoForaTeste fora;
    const QString nome = m_pasta.filePath(QStringLiteral("Exportacao_01032024_31032024.txt"));
    ASSERT_TRUE(fora.ligar(nome));
    const TResultadoLancamentosDravel r = ExportarLancamentosDravel(marco());
    ASSERT_TRUE(r.gerado);
    EXPECT_EQ(r.arquivo, nome);
    EXPECT_TRUE(TArquivoForaTeste::arquivoProprio(nome));
    EXPECT_TRUE(fora.intocado());

    const TPastaSemGravacaoTeste travada;
    TParametrosLancamentosDravel p = marco();
    p.pasta = travada.caminho();
    try {
        ExportarLancamentosDravel(p);
        ADD_FAILURE() << "exported to a folder that cannot be written";
    } catch (const Excecao &e) {
        EXPECT_TRUE(e.mensagem().contains(travada.motivo())) << e.mensagem().toStdString();
    }
    EXPECT_FALSE(QFile::exists(QDir(p.pasta).filePath(QStringLiteral("Exportacao_01032024_31032024.txt"))));
}

} // namespace
