// Bank statements read from real OFX files into the statement lines of a bank box: both
// formats, the same file twice, and bad files refused with their reason and nothing written.
#include "LivroCaixaTeste.h"

#include "finance/cash/FrmExtrMovCx.h"
#include "finance/cash/ImportacaoOfx.h"
#include "framework/core/Excecao.h"
#include "support/RespondedorDialogos.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

namespace livro_caixa_teste {

namespace {

// An OFX 1.x statement as Brazilian banks send it: SGML, Windows-1252, leaf tags unclosed.
const QByteArray OfxSgml = QByteArray("OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nENCODING:USASCII\r\nCHARSET:1252\r\n\r\n"
                                      "<OFX>\r\n<BANKMSGSRSV1><STMTTRNRS><STMTRS><CURDEF>BRL\r\n<BANKTRANLIST>\r\n"
                                      "<DTSTART>20240301\r\n<DTEND>20240331\r\n"
                                      "<STMTTRN>\r\n<TRNTYPE>CREDIT\r\n<DTPOSTED>20240303120000[-3:BRT]\r\n<TRNAMT>500.00\r\n"
                                      "<FITID>A001\r\n<CHECKNUM>7788\r\n<MEMO>TED RECEBIDA\r\n</STMTTRN>\r\n"
                                      "<STMTTRN>\r\n<TRNTYPE>DEBIT\r\n<DTPOSTED>20240304\r\n<TRNAMT>-120,50\r\n"
                                      "<FITID>A002\r\n<MEMO>PAGAMENTO T\xCD" "TULO\r\n</STMTTRN>\r\n") +
                             QByteArray("<STMTTRN>\r\n<TRNTYPE>OTHER\r\n<DTPOSTED>20240305\r\n<TRNAMT>+3\r\n<FITID>A003\r\n<NAME>TARIFA ESTORNADA\r\n"
                                        "</STMTTRN>\r\n</BANKTRANLIST>\r\n</STMTRS></STMTTRNRS></BANKMSGSRSV1>\r\n</OFX>\r\n");

// The accented letters are written as UTF-8 bytes. The literal is split after \x89 because the B
// that follows is a hex digit and would be read as part of the escape.
const QByteArray OfxXml = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?OFX OFXHEADER=\"200\" VERSION=\"211\"?>\n"
                                     "<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><BANKTRANLIST>\n"
                                     "<STMTTRN><TRNTYPE>DEBIT</TRNTYPE><DTPOSTED>20240306</DTPOSTED><TRNAMT>-45.90</TRNAMT>"
                                     "<FITID>X9</FITID><MEMO>D\xC3\x89" "BITO AUTOM\xC3\x81TICO</MEMO></STMTTRN>\n"
                                     "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n");

class ImportacaoOfxTest : public BaseLivroCaixa {
protected:
    void SetUp() override
    {
        BaseLivroCaixa::SetUp();
        // The responder is one instance shared by all tests, so answers and texts left by an
        // earlier one are dropped here.
        RespondedorDialogos::instancia().limpar();
        UsuarioLogado = QStringLiteral("zorvane");
        ASSERT_TRUE(m_pasta.isValid());
    }
    // Writes the bytes as given, without text mode, so the line ends of the samples are kept. The
    // file is closed when `f` goes out of scope, before the caller hands the path to the importer.
    // A name used again overwrites the earlier content.
    QString Arquivo(const QString &nome, const QByteArray &conteudo)
    {
        const QString caminho = m_pasta.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return caminho;
    }
    // Counts both boxes, so a line stored under the wrong one would show as well.
    static int Linhas() { return Contar(QStringLiteral("select count(*) from cxmvofx where cxmvofxcxcod in (7601, 7602)")); }

    // Removed with its files when the fixture is destroyed.
    QTemporaryDir m_pasta;
};

TEST_F(ImportacaoOfxTest, ArquivosSgmlEXmlEReimportacao)
{
    EXPECT_EQ(TImportacaoOfx().Importar(Empresa, CaixaA, Arquivo(QStringLiteral("marco.ofx"), OfxSgml)), 3);
    // Ordering by the FITID gives a fixed sequence, A001 to A003. The cast drops the time that the
    // first posting carries.
    const auto q = AbrirConsulta(QStringLiteral("select cxmvofxtrntype, cast(cxmvofxdtposted as date), cxmvofxtrnamt, cxmvofxchecknum, cxmvofxmemo"
                                                " from cxmvofx where cxmvofxcxcod = 7601 order by cxmvofxfitid"));
    QStringList linhas;
    for (q->primeiro(); !q->eof(); q->proximo())
        linhas << QStringList{ValorTexto(q->valor(0)).trimmed(), q->valor(1).toDate().toString(Qt::ISODate), ValorDecimal(q->valor(2)).paraTextoBR(2, false),
                              ValorTexto(q->valor(3)), ValorTexto(q->valor(4))}
                      .join(u'|');
    // The amount is stored unsigned with its direction apart: -120,50 gives D and 120,50. The
    // third entry has type OTHER and +3, and becomes C with 3,00; having no MEMO, it takes its
    // NAME as the text. Both the decimal point of 500.00 and the decimal comma are read, and the
    // byte CD arrives as Í from Windows-1252.
    EXPECT_EQ(linhas, (QStringList{"C|2024-03-03|500,00|7788|TED RECEBIDA", "D|2024-03-04|120,50||PAGAMENTO TÍTULO", "C|2024-03-05|3,00||TARIFA ESTORNADA"}));
    // the same file again adds nothing; an XML statement adds its line
    EXPECT_EQ(TImportacaoOfx().Importar(Empresa, CaixaA, Arquivo(QStringLiteral("marco.ofx"), OfxSgml)), 0);
    EXPECT_EQ(TImportacaoOfx().Importar(Empresa, CaixaA, Arquivo(QStringLiteral("xml.ofx"), OfxXml)), 1);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select cxmvofxmemo from cxmvofx where cxmvofxfitid = 'X9' and cxmvofxcxcod = 7601"))),
              QStringLiteral("DÉBITO AUTOMÁTICO"));
    // Three from the first import, none from the repeat, one from the XML file.
    EXPECT_EQ(Linhas(), 4);
}

TEST_F(ImportacaoOfxTest, ArquivosRuinsNaoEscrevemNada)
{
    // Each bad file is a copy of the good one with a single change; replacing in the copy leaves
    // OfxSgml as it was.
    QByteArray valorRuim = OfxSgml;
    valorRuim.replace("-120,50", "12a");
    QByteArray dataRuim = OfxSgml;
    // The tag is part of the search so that only the third entry's posting date changes.
    dataRuim.replace("<DTPOSTED>20240305", "<DTPOSTED>2024-03-05");
    // Cuts before the first entry and closes the tags again, leaving a statement with no entries.
    // The search includes the closing bracket, so it does not stop at <STMTTRNRS>.
    QByteArray semLancamentos = OfxSgml.left(OfxSgml.indexOf("<STMTTRN>")) + "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>";
    // The bad value sits in entry 2 and the bad date in entry 3, after valid entries; the zero
    // count at the end therefore also proves that those earlier ones were not kept.
    const QList<std::pair<QByteArray, QString>> casos{
        {QByteArray(), QStringLiteral("O arquivo não é um extrato OFX.")},
        {QByteArray("data;valor\n03/03/2024;500,00\n"), QStringLiteral("O arquivo não é um extrato OFX.")},
        {semLancamentos, QStringLiteral("O arquivo OFX não tem lançamentos.")},
        {valorRuim, QStringLiteral("Lançamento 2 do arquivo OFX inválido: valor \"12a\" não reconhecido.")},
        {dataRuim, QStringLiteral("Lançamento 3 do arquivo OFX inválido: data \"2024-03-05\" não reconhecida.")}};
    int i = 0;
    for (const auto &[conteudo, mensagem] : casos) {
        try {
            TImportacaoOfx().Importar(Empresa, CaixaA, Arquivo(QStringLiteral("ruim%1.ofx").arg(++i), conteudo));
            // Reached only when the import did not throw; the expected message identifies the
            // case.
            ADD_FAILURE() << mensagem.toStdString();
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), mensagem);
        }
    }
    // This path was never written, so here the file itself cannot be opened.
    EXPECT_THROW(TImportacaoOfx().Importar(Empresa, CaixaA, m_pasta.filePath(QStringLiteral("nao_existe.ofx"))), Excecao);
    // a till is not a bank box with statements
    try {
        // The content is the good statement, so only the box can be the cause of the refusal.
        TImportacaoOfx().Importar(Empresa, CaixaB, Arquivo(QStringLiteral("caixa.ofx"), OfxSgml));
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("O caixa 7602 não é um banco que trabalha com extrato OFX."));
    }
    EXPECT_EQ(Linhas(), 0);
}

TEST_F(ImportacaoOfxTest, ExtratoImportaParaOCaixaEscolhido)
{
    auto *w = new TFrmExtrMovCx;
    const QString caminho = Arquivo(QStringLiteral("janela.ofx"), OfxSgml);
    // The answer is queued before the call because the dialog is answered while ImportarOfx is
    // still running.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->ImportarOfx(caminho);   // no box chosen
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Informe o Caixa do extrato OFX.")));
    w->EditCxCod->setText(QString::number(CaixaA));
    w->Dti->setDate(Dia(1));
    w->Dtf->setDate(Dia(31));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->ImportarOfx(caminho);
    // Three imported also shows that the attempt without a box left nothing in this one, since
    // entries already stored are not counted again.
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("3 lançamento(s) do extrato OFX importado(s).")));
    // No separate call lists the lines: the import itself refreshes the window's query, with the
    // box and period set above.
    EXPECT_EQ(w->QCxmvOfx.quantidadeRegistros(), 3);
    EXPECT_EQ(Linhas(), 3);
    delete w;
}

} // namespace

} // namespace livro_caixa_teste
