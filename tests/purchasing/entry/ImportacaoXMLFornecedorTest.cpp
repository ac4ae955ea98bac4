// The supplier's NF-e read into a typed entry: the whole file checked first (a hostile or
// foreign file changes nothing), the critique against the registers, the fill of header,
// items and instalments, the products created for unlinked codes (all four rows or none,
// once however many import at once) and the file archived unchanged by the save.
#include "EntradaTeste.h"
#include "NFeFornecedorTeste.h"

#include "edocs/nfe/ConferenciaNFeFornecedor.h"
#include "edocs/xml/ValidadorXML.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "pricing/RotinasPreco.h"
#include "finance/titles/model/LancamentoTitulosFinanceiro.h"
#include "framework/business/LancamentoTitulos.h"
#include "purchasing/entry/GravacaoEntrada.h"
#include "purchasing/entry/ImportacaoXMLFornecedor.h"
#include "purchasing/entry/FormNF.h"
#include "purchasing/entry/LancamentoEntrada.h"
#include "framework/db/AcessoServidor.h"
#include "support/DireitosTeste.h"
#include "support/RespondedorDialogos.h"
#include "support/OutraEstacaoTeste.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <QDir>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Amounts enter as text, so 2.5 or 307.5 reaches Decimal exactly, with no binary floating point in
// between that could upset the equality checks.
Decimal Xd(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

// Amounts are given by the caller, but the two rates are derived here, so the amounts must agree
// with them: ICMS at 18% of the base and IPI at 5% of the product value. A line of 20 therefore
// carries 3.6 and 1. Fields outside the parameters, such as cEAN, CFOP and the ST values, keep
// their defaults until a test sets them.
ItemFornecedorTeste XItem(const char *cProd, const char *xProd, const char *qCom, const char *vProd, const char *cst, const char *vBC,
                          const char *vICMS, const char *cstIPI, const char *vIPI)
{
    ItemFornecedorTeste i;
    i.cProd = QString::fromLatin1(cProd);
    i.xProd = QString::fromLatin1(xProd);
    i.qCom = Xd(qCom);
    i.vProd = Xd(vProd);
    i.cst = QString::fromLatin1(cst);
    i.vBC = Xd(vBC);
    // A zero base means no rate either, as on an exempt line. With a base of 50 the rate is 18 and
    // the caller's vICMS must be 9.
    i.pICMS = i.vBC.ehZero() ? Decimal() : Xd("18");
    i.vICMS = Xd(vICMS);
    i.cstIPI = QString::fromLatin1(cstIPI);
    i.vIPI = Xd(vIPI);
    i.pIPI = i.vIPI.ehZero() ? Decimal() : Xd("5");
    return i;
}

// two lines of one product, an exempt line (CST 41) of 150 without IPI
QList<ItemFornecedorTeste> XItensValidos()
{
    // The expected totals follow from these lines: products 100 + 50 + 150 = 300, ICMS 18 + 9 =
    // 27, IPI 5 + 2.5 = 7.5, note 307.5. Both A1 lines cost 50 a unit, so summing them keeps a
    // single unit price. Changing an amount here breaks the fixed figures in several tests.
    return {XItem("A1", "ARROZ TIPO 1 5KG", "2", "100", "00", "100", "18", "50", "5"),
            XItem("A1", "ARROZ TIPO 1 5KG", "1", "50", "00", "50", "9", "50", "2.5"),
            XItem("F2", "FEIJAO CARIOCA 1KG", "10", "150", "41", "0", "0", "04", "0")};
}

// Holds the state that one import leaves behind: the entry, the log, the warnings and the file as
// read. Each importar() replaces all of it, so a test can import twice and check the second result
// alone. A test that needs other callbacks builds the importer itself.
class ImportacaoXMLFornecedorTest : public EntradaTeste {
protected:
    // Adds to the base fixture what a clean import of XItensValidos() needs: supplier codes linked
    // to products, a matching NCM, a charge type, and the reverse maps of CFOP and CST IPI. The
    // base SetUp has to run first, since the updates change nothing unless their rows already
    // exist.
    void SetUp() override
    {
        EntradaTeste::SetUp();
        ASSERT_TRUE(certificado.isValid() && arquivos.isValid());
        // The holder's name ends in the issuer's own CNPJ, so files signed with this certificate
        // raise no signature finding. The tests about other signers make their own.
        ASSERT_TRUE(GarantirCertificadoDemonstracao(certificado.path(), QStringLiteral("FORNECEDOR ENTRADA LTDA:11222333000181")));
        // Codes without a link here, such as ZZ9 or NOVO1, count as unlinked products. Only CFOP
        // 5102 and CST IPI 50 get a map, which the critique tests rely on when they use 5405 or
        // delete the IPI row.
        for (const char *sql : {"update fpe set fpecodproforn = 'A1' where fpeforparcod = 9831 and fpeprocod = 98301",
                                "update fpe set fpecodproforn = 'F2' where fpeforparcod = 9831 and fpeprocod = 98302",
                                "update fpe set fpecodproforn = 'O4' where fpeforparcod = 9831 and fpeprocod = 98304",
                                "update pro set proncm = '10063021' where procod in (98301, 98302, 98304)",
                                "update forn set fortccod = 9830 where forparcod = 9831",
                                "insert into cfop_reverso values (9830, 9831, 5102, 1102)",
                                "insert into cst_ipi_reverso values (9830, 9831, '50', '00')"})
            ExecutarComando(QString::fromLatin1(sql));
        // Points the archive at a temporary folder, so saved files land there and
        // arquivosGuardados() can tell whether anything was written.
        ExecutarComando(QStringLiteral("update conf set confdirinst = :0 where confempparcod = 9830"), arquivos.path());
    }

    // Builds and signs in one step, so the result is a complete valid file. A test that wants it
    // damaged after signing edits the returned bytes; one that wants a wrong but properly signed
    // note changes the note before signing.
    QByteArray xml(const QList<ItemFornecedorTeste> &itens = XItensValidos(), int numero = 123) const
    {
        return AssinarNotaFornecedorTeste(NotaFornecedorTeste(itens, numero), certificado.path());
    }

    // A new entry under the operation, and the file imported into it.
    bool importar(const QByteArray &arquivo, int operacao = OpCusto)
    {
        // Messages of an earlier import would otherwise satisfy the checks made on this one.
        log.clear();
        avisos.clear();
        // The former entry is destroyed here, so nothing taken from l before this call may be used
        // after it.
        l = std::make_unique<TLancamentoEntrada>(Empresa, 9834);
        l->Novo();
        // The operation has to be in place before Importar(), because the import refuses to go on
        // without one.
        l->AplicarOperacao(operacao);
        TImportacaoXMLFornecedor imp(*l);
        imp.PastaSchemas = PastaSchemasTeste();
        // The kind goes in front of the text as "kind|text"; linhas() depends on this form to pick
        // out the lines of one kind. Confirmar stays unset, so a finding that needs the user's
        // answer becomes a critique.
        imp.Registrar = [this](const QString &t, int k) { log << QString::number(k) + u'|' + t; };
        imp.Avisar = [this](const QString &t) { avisos << t; };
        const bool ok = imp.Importar(arquivo);
        // Read after a refusal too, so that a test can check that a rejected file leaves no
        // content behind for the save to archive.
        lido = imp.Arquivo();
        return ok;
    }

    // Cutting two characters removes the kind and the bar, which is right only while the kinds
    // have one digit: "1|NAO CADASTR" gives "NAO CADASTR".
    QStringList linhas(int tipo) const
    {
        QStringList r;
        for (const QString &s : log)
            if (s.startsWith(QString::number(tipo) + u'|')) r << s.mid(2);
        return r;
    }
    // Searches the whole log with the kinds still in front, so a search text may begin with "1|"
    // to check kind and text together.
    bool logContem(const QString &trecho) const { return log.join(u'\n').contains(trecho); }
    QString textoLog() const { return log.join(u'\n'); }

    // the item row of a product
    bool item(int produto)
    {
        // Stops with the cursor on the row it finds, and di() reads from that row. Call item()
        // first and check its result: when the product is missing the cursor has run to the end.
        for (l->QueryNFI.primeiro(); !l->QueryNFI.eof(); l->QueryNFI.proximo())
            if (l->QueryNFI.campo(QStringLiteral("nfiprocod")).inteiro() == produto) return true;
        return false;
    }
    // Reads the current row of the items, so the value belongs to whichever product item() found
    // last.
    Decimal di(const char *c) const { return l->QueryNFI.campo(QString::fromLatin1(c)).decimal(); }
    Decimal dh(const char *c) const { return l->QueryNF.campo(QString::fromLatin1(c)).decimal(); }

    int arquivosGuardados() const
    {
        int n = 0;
        QDir d(arquivos.path());
        // A plain file counts as one. A directory counts what it holds, where QDir's default
        // filter includes "." and "..", so even an empty folder left behind makes the total differ
        // from zero. It looks no deeper than that, which is enough to check that nothing was
        // written.
        for (const QFileInfo &f : d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) n += f.isDir() ? QDir(f.filePath()).count() : 1;
        return n;
    }

    QTemporaryDir certificado, arquivos;
    std::unique_ptr<TLancamentoEntrada> l;
    QStringList log, avisos;
    // The import itself archives nothing. A test hands this to TServicoGravacaoEntrada::XMLs, and
    // the save then writes the file.
    TXMLNFeEntrada lido;
};

// Follows one good file from end to end: schema, log, header, items, instalments, then the save
// and the archived copy. The figures are those of XItensValidos().
TEST_F(ImportacaoXMLFornecedorTest, NotaValidaPreencheAEntradaEAGravacaoArquivaOXMLIntacto)
{
    const QByteArray arquivo = xml();
    // Checks the generated note against the schema first, so that a fault in the test's own
    // builder isn't mistaken for a fault in the import.
    ASSERT_EQ(TValidadorXML::Validar(arquivo, QDir(PastaSchemasTeste()).filePath(QStringLiteral("procNFe_v4.00.xsd"))), QStringList());
    ASSERT_TRUE(importar(arquivo)) << textoLog().toStdString() << avisos.join(u'\n').toStdString();
    EXPECT_TRUE(linhas(TImportacaoXMLFornecedor::tlCritica).isEmpty());
    EXPECT_TRUE(logContem(QStringLiteral("NÚMERO DE CRÍTICAS ENCONTRADAS: 0")));
    EXPECT_TRUE(logContem(QStringLiteral("Ok          |11222333000181 |FORNECEDOR ENTRADA LTDA")));
    EXPECT_TRUE(logContem(QStringLiteral("Ok          |A1      |ARROZ TIPO 1 5KG")));
    // Quantity 2 of the first A1 line times 6, the multiplier that nfiuvemult shows further down.
    EXPECT_TRUE(logContem(QStringLiteral(" 2 FD * 6 = 12 FD")));
    EXPECT_TRUE(logContem(QStringLiteral("Zorvane     |98301   |ARROZ ENTRADA")));
    EXPECT_TRUE(logContem(QStringLiteral("Inserindo nota")));

    // header, key and protocol
    EXPECT_EQ(l->QueryNF.campo(QStringLiteral("nfparcod")).inteiro(), Fornecedor);
    EXPECT_EQ(l->QueryNF.campo(QStringLiteral("nfnum")).inteiro(), 123);
    EXPECT_EQ(l->QueryNF.campo(QStringLiteral("nfserie")).texto(), QStringLiteral("1"));
    EXPECT_EQ(l->QueryNF.campo(QStringLiteral("nfdtemi")).data(), QDate(2026, 12, 10));
    EXPECT_EQ(l->QueryNF.campo(QStringLiteral("nfdtsai")).data(), QDate(2026, 12, 11));
    // Products 300 plus IPI 7.5; the ICMS of 27 is not added on top.
    EXPECT_EQ(dh("nfvl"), Xd("307.5"));
    EXPECT_EQ(dh("nfvlpro"), Xd("300"));
    EXPECT_EQ(dh("nfvlicms"), Xd("27"));
    EXPECT_EQ(dh("nfvlipi"), Xd("7.5"));
    // Only the CST 41 line counts as exempt, and it goes in with its full value.
    EXPECT_EQ(dh("nfvlisento"), Xd("150"));
    // The key is worked out again from the same items by an unsigned note, which works because the
    // builder gives the same key for the same content.
    const QString chave = NotaFornecedorTeste(XItensValidos()).chave();
    EXPECT_EQ(l->QueryNFE.campo(QStringLiteral("nfechave")).texto(), chave);
    EXPECT_EQ(l->QueryNFE.campo(QStringLiteral("nfe_infprot_nprot")).texto(), QStringLiteral("135260000000001"));
    EXPECT_EQ(l->QueryNFE.campo(QStringLiteral("nfe_infprot_dhrecbto")).texto(), QStringLiteral("10/12/2026 08:05:00"));
    EXPECT_EQ(l->QueryNFE.campo(QStringLiteral("nfe_infprot_cstat")).texto(), QStringLiteral("100"));

    // two lines of one product summed into one item; the exempt one
    EXPECT_EQ(l->QueryNFI.quantidadeRegistros(), 2);
    ASSERT_TRUE(item(98301));
    EXPECT_EQ(l->QueryNFI.campo(QStringLiteral("nfiuvecod")).inteiro(), 98301);
    // 2 + 1 from the two A1 lines, still in the supplier's unit: the multiplier 6 is stored beside
    // the quantity and not applied to it.
    EXPECT_EQ(di("nfiqtde"), Xd("3"));
    EXPECT_EQ(di("nfiuvemult"), Xd("6"));
    EXPECT_EQ(di("nfivl"), Xd("150"));
    // 150 / 3, the unit price of the summed item.
    EXPECT_EQ(di("nfivlunit"), Xd("50"));
    EXPECT_EQ(di("nfibcicms"), Xd("150"));
    EXPECT_EQ(di("nfivlicms"), Xd("27"));
    EXPECT_EQ(di("nfivlipi"), Xd("7.5"));
    // The file's CFOP goes through the reverse map set up by the fixture, which turns the
    // supplier's 5102 into the entry's 1102.
    EXPECT_EQ(l->QueryNFI.campo(QStringLiteral("nficfopcod")).inteiro(), 1102);
    // Three digits: the file's CST 00 with one digit in front. In the ST test CST 10 becomes 010
    // in the same way.
    EXPECT_EQ(l->QueryNFI.campo(QStringLiteral("nficstcod")).texto(), QStringLiteral("000"));
    EXPECT_EQ(l->QueryNFI.campo(QStringLiteral("nficstipicod")).texto().trimmed(), QStringLiteral("00"));
    ASSERT_TRUE(item(98302));
    EXPECT_EQ(di("nfivlisento"), Xd("150"));
    // CST IPI 04 has no row in the reverse map, and the field just stays empty without a critique.
    // Code 50 without a map stops the import, as the table of bad files shows.
    EXPECT_EQ(l->QueryNFI.campo(QStringLiteral("nficstipicod")).texto().trimmed(), QString());
    EXPECT_EQ(l->Totais.VlProdutos, Xd("300"));
    EXPECT_TRUE(l->LocalizarItem(98301, 98301));

    // three instalments of the supplier's charge type
    ASSERT_EQ(l->QueryCPRPg.quantidadeRegistros(), 3);
    // The instalments must add up to the note's total, IPI included.
    EXPECT_EQ(l->TotalParcelas, Xd("307.5"));
    l->QueryCPRPg.primeiro();
    // The charge type that SetUp gave the supplier; without one no instalment is created.
    EXPECT_EQ(l->QueryCPRPg.campo(QStringLiteral("cprpgtccod")).inteiro(), 9830);
    // One month after the issue date of 10/12/2026, so the first due date crosses into the next
    // year.
    EXPECT_EQ(l->QueryCPRPg.campo(QStringLiteral("cprpgdvenc")).data(), QDate(2027, 1, 10));

    // the save files the original bytes under the key
    RegistrarRotinasPreco();
    // The save goes through routines registered at run time, so they are put in place before
    // Gravar().
    DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
    ExecutarComando(QStringLiteral("select f_criar_sequencias_empresa(9830)"));
    ExecutarComando(QStringLiteral("update conf set confusaratualizentrada = 'S', confusaautorizacaocpag = 'N', confusaentradacega = 'N' "
                                   "where confempparcod = 9830"));
    l->QueryNF.campo(QStringLiteral("nftipofrete")).definirValor(QStringLiteral("F"));   // as the user marks it
    TServicoGravacaoEntrada gravacao(*l);
    gravacao.XMLs = {lido};
    int nfcod = 0;
    // Caught here so that a failure shows the exception's own message.
    try {
        nfcod = gravacao.Gravar();
    } catch (const Excecao &e) {
        FAIL() << e.mensagem().toStdString();
    }
    EXPECT_GT(nfcod, 0);
    // A problem with the archive is reported in this text and not thrown, so a saved note alone
    // doesn't prove that the file was stored.
    EXPECT_TRUE(gravacao.AvisoArquivoXML.isEmpty());
    // The folders are company, year, month name in Portuguese and ENTRADAS, and the file is named
    // by the key. Issue and exit dates both fall in December 2026, so either would lead to this
    // path.
    QFile guardado(arquivos.path() + QStringLiteral("/XML_AUTOMATICO/9830/2026/Dezembro/ENTRADAS/") + chave + QStringLiteral("-nfe.xml"));
    ASSERT_TRUE(guardado.open(QIODevice::ReadOnly));
    // Compared byte for byte: any rewriting of the XML, even of its spacing, could spoil the
    // supplier's signature.
    EXPECT_EQ(guardado.readAll(), arquivo);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfechave from nfe where nfenfcod = :0"), nfcod)), chave);
}

// Runs every refusal through the same checks: the import returns false, the reason reaches the
// user, and entry, product register and archive folder stay untouched.
TEST_F(ImportacaoXMLFornecedorTest, ArquivoRuimNaoMudaNadaEDizPorque)
{
    const QList<ItemFornecedorTeste> itens = XItensValidos();
    const QByteArray bom = xml();
    // key with a wrong check digit, a key naming another number, a protocol of another key
    TNotaNFe digito = NotaFornecedorTeste(itens);
    // The Id is "NFe" plus 44 digits, so the first 46 characters leave out just the check digit.
    // Adding one modulo 10 always gives another digit: 3 becomes 4, 9 becomes 0.
    digito.Id = digito.Id.left(46) + QString::number((digito.Id.right(1).toInt() + 1) % 10);
    TNotaNFe outroNumero = NotaFornecedorTeste(itens);
    // Changed after the key was formed, so the Id still names 123 with a correct check digit, and
    // only a comparison with the note's fields can tell.
    outroNumero.ide.nNF = 124;
    const QString chaveOutra = NotaFornecedorTeste(itens, 999).chave();
    QList<ItemFornecedorTeste> cfopSemMapa = itens;
    // The third item is the beans line; no row maps 5405, while the other items keep a mapped
    // CFOP.
    cfopSemMapa[2].CFOP = QStringLiteral("5405");
    QByteArray semNumero = bom;
    // Edited after signing, so a required element is missing from a file that was valid when
    // signed.
    semNumero.replace("<nNF>123</nNF>", "");
    QByteArray alterado = bom;
    // 90.00 is still a proper amount and the XML stays well formed, so it is the signature that
    // must give the change away.
    alterado.replace("<vProd>100.00</vProd>", "<vProd>90.00</vProd>");
    // The files are functions, so each is built on its turn, after its own preparation. Cases that
    // change the database stand last, because their changes remain for the cases after them.
    const struct {
        const char *caso;
        std::function<QByteArray()> arquivo;
        std::function<void()> antes;
        const char *trecho;   // in the red line (or the warning box)
    } casos[] = {
        {"truncado", [&] { return bom.left(bom.size() / 2); }, nullptr, "incompleto ou mal formado"},
        {"vazio", [] { return QByteArray(); }, nullptr, "vazio"},
        {"grande demais", [] { return QByteArray(TamanhoMaximoNFeFornecedor + 1, ' '); }, nullptr, "tem mais de 10 MB"},
        {"outro documento", [] { return QByteArray("<?xml version=\"1.0\"?><cteProc versao=\"4.00\"><CTe/></cteProc>"); }, nullptr,
         "não é uma NF-e"},
        {"fora do schema", [&] { return semNumero; }, nullptr, "não segue o leiaute"},
        {"entidade interna",
         [] {
             // Expands to only 8 × 8 × 10 = 640 characters, so the file is refused for declaring a
             // document type at all and not for its size.
             return QByteArray("<?xml version=\"1.0\"?><!DOCTYPE nfeProc [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
                               "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]><nfeProc>&c;</nfeProc>");
         },
         nullptr, "declarações de tipo de documento"},
        {"entidade externa",
         [] { return QByteArray("<?xml version=\"1.0\"?><!DOCTYPE nfeProc [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><nfeProc>&x;</nfeProc>"); },
         nullptr, "declarações de tipo de documento"},
        {"dígito da chave", [&] { return AssinarNotaFornecedorTeste(digito, certificado.path()); }, nullptr, "chave de acesso do XML é inválida"},
        {"chave de outro número", [&] { return AssinarNotaFornecedorTeste(outroNumero, certificado.path()); }, nullptr, "não é a desta nota"},
        {"valor alterado", [&] { return alterado; }, nullptr, "Assinatura digital do XML inválida"},
        {"protocolo de outra chave", [&] { return AssinarNotaFornecedorTeste(NotaFornecedorTeste(itens), certificado.path(), true, chaveOutra); },
         nullptr, "protocolo do XML é de outra nota"},
        {"outra empresa",
         [&] { return AssinarNotaFornecedorTeste(NotaFornecedorTeste(itens, 123, QStringLiteral("44555666000172")), certificado.path()); },
         nullptr, "Destinatário no XML:44555666000172 - EMPRESA ENTRADA\r\nEmpresa Logada :    99888777000166 - EMPRESA ENTRADA"},
        {"CFOP sem mapa", [&] { return xml(cfopSemMapa); }, nullptr, "! O produto: FEIJAO CARIOCA 1KG não possui um CFOP de entrada referente ao CFOP:5405"},
        {"PIS/COFINS sem CST",
         [&] { return xml({XItem("O4", "OLEO DE SOJA", "1", "10", "00", "10", "1.8", "04", "0")}); }, nullptr,
         "! O produto: OLEO DE SOJA não possui um CST PIS/COFINS configurado."},
        {"produto não vinculado", [&] { return xml({XItem("ZZ9", "PRODUTO DESCONHECIDO", "1", "10", "00", "10", "1.8", "04", "0")}); }, nullptr,
         "NAO CADASTR |ZZ9     |PRODUTO DESCONHECIDO"},
        {"CST IPI 50 sem mapa", [&] { return bom; }, [] { ExecutarComando(QStringLiteral("delete from cst_ipi_reverso")); },
         "! O produto: ARROZ TIPO 1 5KG não possui um CST IPI de entrada referente ao CST IPI:50"},
        {"já lançada", [&] { return bom; },
         [] {
             // The same supplier, number and series as the file. Its code 99861 lets the last
             // count leave this row out.
             ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao) "
                                            "values (99861, 9830, 9831, 123, '1', 98316, 'NA', 'T')"));
         },
         "! NOTA: 123 JÁ CADASTRADA NA BASE DE DADOS."},
    };
    // This test doesn't switch on the creation of products, so the unlinked ZZ9 must not add one.
    const int produtos = Contar(QStringLiteral("select count(*) from pro"));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Not undone between cases: once the IPI map is deleted, the case of the note already
        // entered runs without it too. That is harmless because each case looks only for its own
        // text.
        if (c.antes) c.antes();
        const QByteArray arquivo = c.arquivo();
        EXPECT_FALSE(importar(arquivo));
        // Some refusals go to the log as critiques and others to the warning box, so both are
        // searched.
        const QString onde = linhas(TImportacaoXMLFornecedor::tlCritica).join(u'\n') + avisos.join(u'\n');
        // Decoded as UTF-8 because these texts have accents; the Latin-1 used for the plain item
        // texts would garble them.
        EXPECT_TRUE(onde.contains(QString::fromUtf8(c.trecho))) << textoLog().toStdString() << avisos.join(u'\n').toStdString();
        // the entry as it was: no header value, no item, no instalment, no key
        EXPECT_EQ(l->QueryNF.campo(QStringLiteral("nfnum")).inteiro(), 0);
        EXPECT_EQ(l->QueryNF.campo(QStringLiteral("nfparcod")).inteiro(), 0);
        EXPECT_TRUE(l->QueryNFI.vazio());
        EXPECT_TRUE(l->QueryCPRPg.vazio());
        EXPECT_TRUE(l->QueryNFE.campo(QStringLiteral("nfechave")).texto().isEmpty());
        // With no content kept, there is nothing of a refused file that a later save could
        // archive.
        EXPECT_TRUE(lido.Conteudo.isEmpty());
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pro")), produtos);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum = 123 and nfcod <> 99861")), 0);
    EXPECT_EQ(arquivosGuardados(), 0);
}

// ValidarOperacao() needs no file, so the form can refuse a management-only operation before it
// opens the file dialog. Having no operation at all has a message of its own.
TEST_F(ImportacaoXMLFornecedorTest, OperacaoGerencialRecusadaAntesDoArquivo)
{
    l = std::make_unique<TLancamentoEntrada>(Empresa, 9834);
    l->Novo();
    TImportacaoXMLFornecedor semOperacao(*l);
    try {
        semOperacao.ValidarOperacao();
        // Reached only when nothing was thrown; without it a missing refusal would pass unnoticed.
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Selecione a operação de nota fiscal antes de importar o arquivo XML."));
    }
    const struct {
        int operacao;
        bool aceita;
    } casos[] = {{OpPedido, false}, {OpContabil, true}, {OpCusto, true}};
    for (const auto &c : casos) {
        l->AplicarOperacao(c.operacao);
        TImportacaoXMLFornecedor imp(*l);
        // Starts as accepted and is cleared only by the exception, so the comparison below catches
        // a wrong refusal as well as a wrong acceptance.
        bool aceita = true;
        try {
            imp.ValidarOperacao();
        } catch (const Excecao &e) {
            aceita = false;
            EXPECT_EQ(e.mensagem(), TImportacaoXMLFornecedor::MensagemOperacaoGerencial());
        }
        EXPECT_EQ(aceita, c.aceita) << c.operacao;
    }
}

// Creating the product doesn't rescue the import that found it missing: the first run still
// returns false and fills no item. The second run, with the same bytes, finds the link and goes
// through.
TEST_F(ImportacaoXMLFornecedorTest, ProdutoCriadoPelaCriticaEAchadoNaSegundaImportacao)
{
    ExecutarComando(QStringLiteral("update conf set conf_cadastra_pro_nf_entr = 'S' where confempparcod = 9830"));
    ItemFornecedorTeste novo = XItem("NOVO1", "MACARRAO ESPAGUETE 500G", "2", "20", "00", "20", "3.6", "50", "1");
    novo.cEAN = QStringLiteral("7891234567895");
    const QByteArray arquivo = xml({novo});
    EXPECT_FALSE(importar(arquivo));
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(u'\n').toStdString();
    EXPECT_TRUE(logContem(QStringLiteral("NAO CADASTR |NOVO1   |MACARRAO ESPAGUETE 500G")));
    EXPECT_TRUE(logContem(QStringLiteral("PROD CADASTR|")));
    // Contar returns whatever integer the query selects, here a product code and not a count.
    const int procod = Contar(QStringLiteral("select fpeprocod from fpe where fpecodproforn = 'NOVO1' and fpeforparcod = 9831 and fpeempparcod = 9830"));
    ASSERT_GT(procod, 0);
    // This and the next three checks cover the four rows of a new product: the product, its unit,
    // its stock record for the company and the link to the supplier's code.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pro where procod = :0 and prodes = 'MACARRAO ESPAGUETE 500G' and proref = 'NOVO1'"), procod), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from uve where uveprocod = :0 and uvecodbar = '7891234567895' and uvemult = 1"), procod), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from est where estprocod = :0 and estempparcod = 9830 and estcstpiscofinscod = '01'"), procod), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from fpe where fpeprocod = :0 and fpemult = 1"), procod), 1);
    EXPECT_TRUE(l->QueryNFI.vazio());

    ASSERT_TRUE(importar(arquivo)) << textoLog().toStdString();
    EXPECT_TRUE(logContem(QStringLiteral("Ok          |NOVO1   |MACARRAO ESPAGUETE 500G")));
    // A created product gets multiplier 1, so 2 units stay 2, unlike the linked A1 with its 6.
    EXPECT_TRUE(logContem(QStringLiteral(" 2 FD * 1 = 2 FD")));
    ASSERT_TRUE(item(procod));
    EXPECT_EQ(di("nfiuvemult"), Xd("1"));
    // The second import must reuse the link and not add another.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from fpe where fpecodproforn = 'NOVO1'")), 1);
}

// Makes the database refuse the link row, so the other rows of the new product have to be rolled
// back with it.
TEST_F(ImportacaoXMLFornecedorTest, FalhaNoVinculoNaoDeixaProduto)
{
    ExecutarComando(QStringLiteral("update conf set conf_cadastra_pro_nf_entr = 'S' where confempparcod = 9830"));
    // Rejects only the code FALHA, so other links could still be inserted while the trigger
    // exists.
    ExecutarComando(QStringLiteral("create function f_teste_falha_fpe() returns trigger language plpgsql as $$ begin "
                                   "if new.fpecodproforn = 'FALHA' then raise exception 'vinculo recusado'; end if; return new; end $$"));
    ExecutarComando(QStringLiteral("create trigger teste_falha_fpe before insert on fpe for each row execute function f_teste_falha_fpe()"));
    EXPECT_FALSE(importar(xml({XItem("FALHA", "PRODUTO QUE FALHA", "1", "10", "00", "10", "1.8", "50", "0.5")})));
    // The database error reaches the user as a single warning and doesn't escape Importar() as an
    // exception.
    EXPECT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos.join(u'\n').contains(QStringLiteral("vinculo recusado")));
    EXPECT_FALSE(logContem(QStringLiteral("PROD CADASTR")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pro where prodes = 'PRODUTO QUE FALHA'")), 0);
    // Looks for a unit left without its product, which the count by description above can't see.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from uve where uvedes = 'FD' and uveprocod not in (select procod from pro)")), 0);
}

// Two stations meet the same unlinked code. The lock key is made of company, supplier and code,
// here 9830/9831/NOVO1, and being a transaction lock it is held until the other station's
// transaction ends. The import must then look for the link again, or it would create a second
// product.
TEST_F(ImportacaoXMLFornecedorTest, DuasImportacoesAoMesmoTempoCriamUmProduto)
{
    ExecutarComando(QStringLiteral("update conf set conf_cadastra_pro_nf_entr = 'S' where confempparcod = 9830"));
    // another station importing the same file holds the lock and has created the product
    TOutraEstacaoTeste outra(QStringLiteral("estacao2"),
                             {"select pg_advisory_xact_lock(17130, hashtext('9830/9831/NOVO1'))",
                              "insert into pro (procod, prodes, proref) values (98399, 'MACARRAO DA OUTRA ESTACAO', 'NOVO1')",
                              "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvetipo, uvedispentr) values (98399, 98399, 'FD', 'FD', 1, 'P', 'S')",
                              "insert into est (estempparcod, estprocod, estcstpiscofinscod) values (9830, 98399, '01')",
                              "insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpemult, fpecodproforn) values (9831, 9830, 98399, 1, 'NOVO1')"});
    EXPECT_FALSE(importar(xml({XItem("NOVO1", "MACARRAO ESPAGUETE 500G", "2", "20", "00", "20", "3.6", "50", "1")})));
    outra.concluir();
    // The log names the other station's product, which shows that its link was found and used.
    EXPECT_TRUE(logContem(QStringLiteral("PROD CADASTR|98399")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from fpe where fpecodproforn = 'NOVO1'")), 1);
    // The two stations use different descriptions, so a product created by this one would show up
    // here.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pro where prodes = 'MACARRAO ESPAGUETE 500G'")), 0);
}

} // namespace

namespace {

TEST_F(ImportacaoXMLFornecedorTest, AvisosEmAmareloNaoImpedemAImportacao)
{
    // an NCM of the register that differs, and a supplier without charge type
    ExecutarComando(QStringLiteral("update pro set proncm = '19023000' where procod = 98301"));
    ExecutarComando(QStringLiteral("update forn set fortccod = null where forparcod = 9831"));
    ASSERT_TRUE(importar(xml())) << textoLog().toStdString();
    // Notices have a kind of their own, so they can be listed without counting as critiques.
    const QStringList amarelas = linhas(TImportacaoXMLFornecedor::tlAviso);
    // The NCM quoted is the one in the supplier's file, not the 19023000 now in the register.
    EXPECT_TRUE(amarelas.contains(QStringLiteral("! O produto: ARROZ TIPO 1 5KG possui NCM divergente do enviado pelo fornecedor (NCM = 10063021 )."))) << amarelas.join(u'\n').toStdString();
    EXPECT_TRUE(amarelas.contains(QStringLiteral("+- COBRANCA NAO CADASTRADA")));
    EXPECT_TRUE(linhas(TImportacaoXMLFornecedor::tlCritica).isEmpty());
    // Without a charge type there are no instalments, yet the items still come in.
    EXPECT_TRUE(l->QueryCPRPg.vazio());
    EXPECT_EQ(l->QueryNFI.quantidadeRegistros(), 2);
}

TEST_F(ImportacaoXMLFornecedorTest, FornecedorNaoCadastradoParaNoBlocoDoFornecedor)
{
    ExecutarComando(QStringLiteral("delete from forn where forparcod = 9831"));
    EXPECT_FALSE(importar(xml()));
    // The whole list is compared, so a second critique would fail the test too. The name has 23
    // characters and is padded to a column of 89, hence 66 spaces.
    EXPECT_EQ(linhas(TImportacaoXMLFornecedor::tlCritica),
              QStringList{QStringLiteral("NAO CADASTR |11222333000181 |FORNECEDOR ENTRADA LTDA") + QString(89 - 23, u' ')});
    // Products are linked by supplier, so the import ends before the product block when the
    // supplier is unknown.
    EXPECT_FALSE(logContem(QStringLiteral("3-PRODUTO")));
    EXPECT_TRUE(l->QueryNFI.vazio());
}

TEST_F(ImportacaoXMLFornecedorTest, DevolucaoComItemNaoVinculadoEhCritica)
{
    // Creation is switched on to show that the operation, and not the setting, prevents it.
    ExecutarComando(QStringLiteral("update conf set conf_cadastra_pro_nf_entr = 'S' where confempparcod = 9830"));
    EXPECT_FALSE(importar(xml({XItem("ZZ9", "PRODUTO DEVOLVIDO", "1", "10", "00", "10", "1.8", "04", "0")}), OpDevolucao));
    EXPECT_TRUE(logContem(QStringLiteral("1|NAO CADASTR |ZZ9     |PRODUTO DEVOLVIDO")));
    // a customer return never creates the supplier's products
    EXPECT_FALSE(logContem(QStringLiteral("PROD CADASTR")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pro where prodes = 'PRODUTO DEVOLVIDO'")), 0);
}

// Archiving can fail without undoing the save: the note stays recorded and the user gets a notice
// naming the path.
TEST_F(ImportacaoXMLFornecedorTest, PastaDoArquivoInacessivelAvisaENotaFicaGravada)
{
    RegistrarRotinasPreco();
    DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
    ExecutarComando(QStringLiteral("select f_criar_sequencias_empresa(9830)"));
    // the archive folder is a file: nothing can be made under it
    QFile bloqueio(arquivos.path() + QStringLiteral("/bloqueio"));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    // Replaces the folder set by SetUp, and must come before the save that uses it.
    ExecutarComando(QStringLiteral("update conf set confdirinst = :0 where confempparcod = 9830"), bloqueio.fileName());
    ASSERT_TRUE(importar(xml())) << textoLog().toStdString();
    l->QueryNF.campo(QStringLiteral("nftipofrete")).definirValor(QStringLiteral("F"));
    TServicoGravacaoEntrada gravacao(*l);
    gravacao.XMLs = {lido};
    const int nfcod = gravacao.Gravar();
    EXPECT_GT(nfcod, 0);
    EXPECT_TRUE(gravacao.AvisoArquivoXML.contains(bloqueio.fileName() + QStringLiteral("/XML_AUTOMATICO"))) << gravacao.AvisoArquivoXML.toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfcod = :0 and nfnum = 123"), nfcod), 1);
}

} // namespace

namespace {

// Imports two notes in turn, each into a fresh entry: one with ST items and no exit date, then one
// from a Simples issuer.
TEST_F(ImportacaoXMLFornecedorTest, SimplesSubstituicaoESemDataDeSaida)
{
    // an ST base without ST rate is a notice; an ST item takes base, rate and value; a Simples
    // issuer's item takes its CSOSN and credit; no exit date: the issue date
    ItemFornecedorTeste st = XItem("A1", "ARROZ TIPO 1 5KG", "2", "100", "10", "100", "18", "04", "0");
    // The ST figures agree with each other: 130 × 18% = 23.4, less the item's own ICMS of 18,
    // leaves 5.4.
    st.vBCST = Xd("130");
    st.pICMSST = Xd("18");
    st.vICMSST = Xd("5.4");
    ItemFornecedorTeste semAliquota = XItem("F2", "FEIJAO CARIOCA 1KG", "1", "10", "10", "10", "1.8", "04", "0");
    // Only the base is set and the rate stays zero, which is what raises the notice.
    semAliquota.vBCST = Xd("13");
    const QByteArray comST = AssinarNotaFornecedorTeste(NotaFornecedorTeste({st, semAliquota}, 123, QStringLiteral("99888777000166"), 1, 3, false),
                                                        certificado.path());
    ASSERT_TRUE(importar(comST)) << textoLog().toStdString();
    EXPECT_TRUE(linhas(TImportacaoXMLFornecedor::tlAviso)
                    .contains(QStringLiteral("! O produto: FEIJAO CARIOCA 1KG possui BC.ICMS-ST porem não possui uma %ICMS-ST, acesse a rotina "
                                             "\"Tributação de entrada\" para corrigir os valores.")))
        << textoLog().toStdString();
    // The default note leaves on the 11th; this one has no exit date and takes the 10th, its issue
    // date.
    EXPECT_EQ(l->QueryNF.campo(QStringLiteral("nfdtsai")).data(), QDate(2026, 12, 10));
    ASSERT_TRUE(item(98301));
    EXPECT_EQ(di("nfibcicmsst"), Xd("130"));
    EXPECT_EQ(di("nfialiqicmsst"), Xd("18"));
    EXPECT_EQ(di("nfivlicmsst"), Xd("5.4"));
    EXPECT_EQ(l->QueryNFI.campo(QStringLiteral("nficstcod")).texto(), QStringLiteral("010"));
    ASSERT_TRUE(item(98302));
    EXPECT_EQ(di("nfibcicmsst"), Decimal());   // no ST rate: the ST values stay out

    // The code goes in through the CST parameter, and the zero base leaves both ICMS rate and
    // value at zero.
    ItemFornecedorTeste sn = XItem("A1", "ARROZ TIPO 1 5KG", "2", "100", "101", "0", "0", "04", "0");
    const QByteArray simples = AssinarNotaFornecedorTeste(NotaFornecedorTeste({sn}, 124, QStringLiteral("99888777000166"), 1, 1), certificado.path());
    ASSERT_TRUE(importar(simples)) << textoLog().toStdString();
    ASSERT_TRUE(item(98301));
    EXPECT_EQ(l->QueryNFI.campo(QStringLiteral("nficsosncod")).texto().trimmed(), QStringLiteral("101"));
    // A credit of 1.25% on the 100 of the item gives the 1.25 checked next.
    EXPECT_EQ(di("nfialiqcredsn"), Xd("1.25"));
    EXPECT_EQ(di("nfivlcredicmssn"), Xd("1.25"));
    // Having no ICMS base doesn't by itself make an item exempt: unlike the CST 41 line, this one
    // adds nothing here.
    EXPECT_EQ(di("nfivlisento"), Decimal());
    EXPECT_TRUE(l->QueryCPRPg.quantidadeRegistros() == 1);
}

} // namespace

namespace {

// Drives the form itself with the same registers and certificate. Dialogs are answered from a
// queue, so each answer has to be queued before the click that opens its dialog.
class FormNFCapturaXMLTest : public ImportacaoXMLFornecedorTest {
protected:
    void SetUp() override
    {
        ImportacaoXMLFornecedorTest::SetUp();
        // The responder is a single shared instance, so answers left by an earlier test must go
        // first.
        RespondedorDialogos::instancia().limpar();
        RegistrarRotinasPreco();
        // the schemas beside the program, as installed
        DefinirPastaPrograma(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin")));
        UsuarioLogado = QStringLiteral("xml98");
        ExecutarComando(QStringLiteral("insert into usu (usulogin, ususenha, usufunparcod) values ('xml98', '', 9834) on conflict do nothing"));
        // Rights are given for the same menu key, formnf, that the test sets on the window.
        DarDireitos(UsuarioLogado, QStringLiteral("formnf"), true, true, true);
    }
    void TearDown() override
    {
        // The program folder is a global setting and would otherwise carry over to the next tests.
        DefinirPastaPrograma(QString());
        // A dialog nobody expected fails the test, and so does a queued answer that was never
        // used. The test of the refused operation leans on this: a file dialog opening there would
        // count as unexpected.
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
    }
    static void sair(QLineEdit *e, const QString &texto)
    {
        e->setText(texto);
        // setText() doesn't emit editingFinished, so the signal is sent by hand to make the form
        // react as if the user had left the field.
        Q_EMIT e->editingFinished();
    }
    static void escolherArquivo(const QString &nome)
    {
        // The name is captured by value because the answer runs later, when the dialog opens and
        // this function has already returned.
        RespondedorDialogos::instancia().responderCom([nome](QWidget *d) {
            auto *fd = qobject_cast<QFileDialog *>(d);
            ASSERT_NE(fd, nullptr);
            fd->selectFile(nome);
            // accept() is protected in QFileDialog but public in QDialog, hence the cast; being
            // virtual, it still runs the file dialog's own version.
            static_cast<QDialog *>(fd)->accept();
        });
    }
};

TEST_F(FormNFCapturaXMLTest, CapturarXMLPreencheATelaEDesabilitaOBotao)
{
    auto &r = RespondedorDialogos::instancia();
    QTemporaryDir pasta;
    const QString nome = pasta.filePath(QStringLiteral("nota.xml"));
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml());
    f.close();
    auto *janela = new TFormNF;
    janela->definirChaveMenu(QStringLiteral("formnf"));
    janela->show();
    EXPECT_EQ(janela->bbCapturarXML->text(), QStringLiteral("Capturar XML"));
    janela->tbNovo->click();
    // a management-only operation is refused before the file dialog
    sair(janela->DBEditOPNFCod, QStringLiteral("98310"));
    // Only a message is answered here, with no file dialog queued, so the refusal has to come
    // first.
    r.responder(QStringLiteral("OK"));
    janela->bbCapturarXML->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(TImportacaoXMLFornecedor::MensagemOperacaoGerencial().replace(QStringLiteral("\r\n"), QStringLiteral("\n"))))
        << r.ultimoTexto().toStdString();
    sair(janela->DBEditOPNFCod, QStringLiteral("98316"));
    escolherArquivo(nome);
    // the success is told with the progress over and out of sight
    bool barraAVista = true;
    // The bar's visibility is read while the message is open, since afterwards it would be too
    // late to tell. The flag starts as true, so the test also fails if this answer never runs.
    r.responderCom([&barraAVista, janela](QWidget *d) {
        barraAVista = janela->pBImportar->isVisible();
        if (auto *dialogo = qobject_cast<QDialog *>(d)) dialogo->accept();
    });
    janela->bbCapturarXML->click();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Nenhuma crítica encontrada. Arquivo importado com sucesso!"))) << r.textos().join(u'|').toStdString();
    EXPECT_FALSE(barraAVista);
    // After a success the button stays off for this entry; after the refused file further down it
    // stays on, so the user can try another.
    EXPECT_FALSE(janela->bbCapturarXML->isEnabled());
    EXPECT_EQ(janela->EditCNPJ->text(), QStringLiteral("11222333000181"));
    EXPECT_EQ(janela->EditForDes->text(), QStringLiteral("FORNECEDOR ENTRADA LTDA"));
    EXPECT_EQ(janela->DBEditNFNum->text(), QStringLiteral("123"));
    EXPECT_EQ(janela->DBEdit28->text(), NotaFornecedorTeste(XItensValidos()).chave());
    // The two A1 lines show as one row, next to the beans.
    EXPECT_EQ(janela->DBGrid2->model()->rowCount(), 2);
    EXPECT_EQ(janela->lbTotalParcelas->text(), QStringLiteral("307,50"));
    EXPECT_TRUE(janela->RichEditXML->toPlainText().contains(QStringLiteral("NÚMERO DE CRÍTICAS ENCONTRADAS: 0")));
    // a hostile file: the critique says why and nothing changes on screen
    r.responder(QStringLiteral("Sim"));
    int esc = Qt::Key_Escape;
    janela->FormKeyDown(janela, esc, Qt::NoModifier);
    janela->tbNovo->click();
    sair(janela->DBEditOPNFCod, QStringLiteral("98316"));
    // Opening for writing empties the file, so the same path now holds only the refused content.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\"?><!DOCTYPE nfeProc [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><nfeProc>&x;</nfeProc>");
    f.close();
    // Answers are used in the order they were queued: first the file dialog, then the message
    // about the critiques.
    escolherArquivo(nome);
    r.responder(QStringLiteral("OK"));
    janela->bbCapturarXML->click();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Críticas foram encontradas."))) << r.ultimoTexto().toStdString();
    EXPECT_TRUE(janela->bbCapturarXML->isEnabled());
    EXPECT_TRUE(janela->DBEditNFNum->text().isEmpty());
    EXPECT_TRUE(janela->RichEditXML->toPlainText().contains(QStringLiteral("declarações de tipo de documento")));
    r.responder(QStringLiteral("Não"));
    janela->close();
}

} // namespace

namespace {

// Whose certificate signed the file: a CNPJ of the issuer's company passes; one of another
// company, or one naming no CNPJ (the signature binds to no company), is a finding the user
// decides on (asked; without an answer, or answered no, a critique and nothing imported;
// answered yes, imported with the finding in the log).
TEST_F(ImportacaoXMLFornecedorTest, CertificadoDeOutroCNPJSinalizado)
{
    // The third and fourth cases show that the root of the CNPJ decides: both holders share
    // 11222333 with the issuer, and the establishment part may differ.
    const struct {
        const char *caso;
        const char *titular;
        int resposta;   // -1: no question handler; 0: no; 1: yes
        bool importa, pergunta;
    } casos[] = {
        {"certificate without CNPJ, nobody to ask", "FORNECEDOR ENTRADA", -1, false, false},
        {"certificate without CNPJ, the user says yes", "FORNECEDOR ENTRADA", 1, true, true},
        {"the issuer's own CNPJ", "FORNECEDOR ENTRADA LTDA:11222333000181", -1, true, false},
        {"another establishment of the issuer", "FORNECEDOR ENTRADA LTDA:11222333000262", -1, true, false},
        {"another company, nobody to ask", "OUTRA EMPRESA LTDA:99888777000166", -1, false, false},
        {"another company, the user says no", "OUTRA EMPRESA LTDA:99888777000166", 0, false, true},
        {"another company, the user says yes", "OUTRA EMPRESA LTDA:99888777000166", 1, true, true},
    };
    const QString avisoOutra = QStringLiteral("O XML foi assinado pelo certificado do CNPJ 99888777000166, que não é do emitente 11222333000181.");
    const QString avisoSemCNPJ = QStringLiteral(
        "O XML foi assinado por um certificado que não informa CNPJ: a assinatura não vincula nenhuma empresa ao emitente 11222333000181.");
    int n = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // The holder's CNPJ follows a colon in the name, so a name without one counts as naming no
        // CNPJ.
        const bool semCNPJ = !QByteArray(c.titular).contains(':');
        const QString aviso = semCNPJ ? avisoSemCNPJ : avisoOutra;
        QTemporaryDir outro;
        ASSERT_TRUE(GarantirCertificadoDemonstracao(outro.path(), QString::fromLatin1(c.titular)));
        // Each case gets its own note number, from 701 to 707, and a certificate from its own
        // folder.
        const QByteArray arquivo = AssinarNotaFornecedorTeste(NotaFornecedorTeste(XItensValidos(), 700 + ++n), outro.path());
        log.clear();
        avisos.clear();
        l = std::make_unique<TLancamentoEntrada>(Empresa, 9834);
        l->Novo();
        l->AplicarOperacao(OpCusto);
        // Built here and not through importar(), which never sets Confirmar.
        TImportacaoXMLFornecedor imp(*l);
        imp.PastaSchemas = PastaSchemasTeste();
        imp.Registrar = [this](const QString &t, int k) { log << QString::number(k) + u'|' + t; };
        imp.Avisar = [this](const QString &t) { avisos << t; };
        QStringList perguntas;
        // With -1 the handler stays unset, which stands for having nobody to ask; the finding must
        // then refuse the file.
        if (c.resposta >= 0)
            imp.Confirmar = [&perguntas, &c](const QString &t) {
                perguntas << t;
                return c.resposta == 1;
            };
        EXPECT_EQ(imp.Importar(arquivo), c.importa) << textoLog().toStdString();
        EXPECT_EQ(perguntas, c.pergunta ? QStringList{aviso + QStringLiteral("\r\nDeseja importar o XML assim mesmo?")} : QStringList());
        // True for a certificate without CNPJ too, since both kinds of finding are logged in the
        // same way.
        const bool outraEmpresa = QByteArray(c.titular).contains("99888777000166") || semCNPJ;
        EXPECT_EQ(logContem(QStringLiteral("! ASSINATURA: ") + aviso), outraEmpresa);
        // The finding is logged whatever the answer, but as a critique only when the import is
        // refused; after a yes it must not count as one.
        EXPECT_EQ(linhas(TImportacaoXMLFornecedor::tlCritica).contains(QStringLiteral("! ASSINATURA: ") + aviso), outraEmpresa && !c.importa);
        if (!c.importa) {
            EXPECT_EQ(l->QueryNFI.quantidadeRegistros(), 0) << "nothing of the file taken";
        }
    }
}

} // namespace
