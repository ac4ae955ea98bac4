/*
 * Builds signed supplier NF-e files in memory and imports them into a complement of a seeded
 * purchase note. SetUp creates the certificate and the database rows first, because the XML
 * builder signs with that certificate and dados() reads the base note's items. The import writes
 * into the TDadosComplemento it receives and reports through a callback into the fixture's log, so
 * the tests judge both. They cover a full import followed by a save and a repeated import, a
 * Simples issuer, and refused files that must leave the complement untouched.
 */
#include "edocs/nfe/ImportacaoComplementoXML.h"
#include "edocs/nfe/LeitorNFeFornecedor.h"
#include "edocs/xml/ArmazemCertificados.h"
#include "edocs/xml/ArvoreXML.h"
#include "edocs/xml/AssinadorXML.h"
#include "edocs/xml/CertificadoDemonstracao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/ChaveNFe.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

#include <QTemporaryDir>

namespace {

// Values are text because they go into the XML exactly as written. With an empty cst the other
// three tax fields are not read.
struct ItemXMLTeste {
    const char *cProd;
    const char *cst;      // "" for a Simples issuer (CSOSN 101)
    const char *vBC, *pICMS, *vICMS;
};

class ImportacaoComplementoXMLTest : public TesteComBanco {
protected:
    // These codes are repeated as literals in the SQL of SetUp, so a change here must be made
    // there too.
    static constexpr int Empresa = 940;
    static constexpr int Fornecedor = 941;
    static constexpr int Base = 9400;
    static constexpr int Operacao = 9401;

    // The base SetUp runs first because the inserts need the database. The certificate must exist
    // in pasta before xml() looks it up there.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ASSERT_TRUE(pasta.isValid());
        ASSERT_TRUE(GarantirCertificadoDemonstracao(pasta.path(), QStringLiteral("FORNECEDOR TESTE")));
        EmpresaAtual = Empresa;
        ParceiroUsuarioLogado = 0;
        // Order matters for readability and for references: each statement names only codes
        // inserted by earlier ones. The doubled quote in SB''2 is SQL escaping, so the stored
        // supplier code is SB'2.
        for (const QString &sql : {
                 // The company's CNPJ is stored as bare digits and the supplier's with
                 // punctuation, while the XML carries digits for both. Matching therefore has to
                 // work with either form.
                 QStringLiteral("insert into par (parcod, pardes, parcnpjcpf) values (940, 'EMPRESA XML', '11222333000181'), "
                                "(941, 'FORNECEDOR XML', '12.345.678/0001-95')"),
                 QStringLiteral("insert into emp (empparcod) values (940)"),
                 QStringLiteral("insert into forn (forparcod) values (941)"),
                 QStringLiteral("insert into pro (procod, prodes) values (9401, 'OLEO'), (9402, 'SABAO')"),
                 QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvemult, uveun) values (94011, 9401, 'CAIXA', 12, 'CX'), "
                                "(94021, 9402, 'UN', 1, 'UN')"),
                 QStringLiteral("insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpecodproforn) values (941, 940, 9401, 'OL-1'), "
                                "(941, 940, 9402, 'SB''2')"),
                 QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfsit, opnftopnfcod, opnftipoemissaonf) values "
                                "(9400, 'COMPRA', 'E', 'C', 'NF', 'A', 'CO', 'T'), (9401, 'COMPLEMENTO ENTRADA', 'E', 'C', 'NF', 'A', 'IC', 'T')"),
                 QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfdtemi) "
                                "values (9400, 940, 941, 500, '1', 9400, 'FT', 'T', current_date)"),
                 QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfiuvecod, nfiuvedes, nfiuveun, nfiqtde, nfiseq) values "
                                "(9400, 9401, 94011, 'CAIXA', 'CX', 10, 1), (9400, 9402, 94021, 'UN', 'UN', 5, 2)")})
            ExecutarComando(sql);
    }

    // Gives a new complement on each call. The import changes what it is given, so an import that
    // must start clean needs its own copy.
    TDadosComplemento dados() const
    {
        TDadosComplemento d;
        d.tipo = tcEntrada;
        d.operacao = Operacao;
        d.notaBase = Base;
        // Items come from the seeded base note; the tests rely on OL-1 being index 0 and SB'2
        // index 1.
        d.itens = TServicoComplemento::ItensBase(Base);
        return d;
    }

    // Builds the 44-digit key: 20 + 2 + 3 + 9 + 1 + 8 = 43 digits, then the check digit. The
    // number is padded to nine, so 4321 becomes 000004321. State 35, month 2612 and the CNPJ agree
    // with the fields written by xml().
    static QString chave(int numero)
    {
        const QString primeiros = QStringLiteral("35261212345678000195") + QStringLiteral("55") + QStringLiteral("001") +
                                  QStringLiteral("%1").arg(numero, 9, 10, QLatin1Char('0')) + QStringLiteral("1") + QStringLiteral("12345678");
        return primeiros + DigitoChaveNFe(primeiros);
    }

    // A supplier's file, signed with the demonstration certificate, with the authority's protocol.
    QByteArray xml(const std::vector<ItemXMLTeste> &itens, const QString &destino = QStringLiteral("11222333000181"), int crt = 3,
                   const QString &chaveProtocolo = QString(), bool comSaida = true) const
    {
        // One key feeds the Id attribute, the signature reference and, by default, the protocol,
        // so the three agree unless a test asks otherwise.
        const QString ch = chave(4321);
        QString det;
        int n = 0;
        for (const auto &i : itens) {
            // The tax group depends on the item's cst alone, not on crt. A coherent Simples file
            // needs both an empty cst and crt 1 from the caller.
            const bool simples = QString::fromLatin1(i.cst).isEmpty();
            // %1 occurs twice, so the item number also names the product: the second item is
            // PRODUTO 2, which a refusal message is checked against. toHtmlEscaped leaves the
            // apostrophe of SB'2 as it is, so the raw character reaches the import.
            det += QStringLiteral("<det nItem=\"%1\"><prod><cProd>%2</cProd><xProd>PRODUTO %1</xProd><vProd>100.00</vProd></prod><imposto>").arg(++n).arg(
                       QString::fromUtf8(i.cProd).toHtmlEscaped());
            if (simples)
                det += QStringLiteral("<ICMS><ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>1.25</pCredSN><vCredICMSSN>1.25</vCredICMSSN>"
                                      "</ICMSSN101></ICMS>");
            else
                det += QStringLiteral("<ICMS><ICMS00><orig>0</orig><CST>%1</CST><vBC>%2</vBC><pICMS>%3</pICMS><vICMS>%4</vICMS></ICMS00></ICMS>")
                           .arg(QString::fromLatin1(i.cst), QString::fromLatin1(i.vBC), QString::fromLatin1(i.pICMS), QString::fromLatin1(i.vICMS));
            // Every item carries the same IPI of 5.00, so two items of one product must add up to
            // 10.
            det += QStringLiteral("<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>5.00</pIPI><vIPI>5.00</vIPI></IPITrib></IPI>"
                                  "</imposto></det>");
        }
        // The totals block is fixed at one product of 100.00 and does not follow the items. A file
        // with three items still imports, so these tests do not depend on the totals matching.
        const QString nfe =
            QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" Id=\"NFe%1\"><ide><cUF>35</cUF><serie>1</serie>"
                           "<nNF>4321</nNF><dhEmi>2026-12-10T08:00:00-03:00</dhEmi>%2</ide>"
                           "<emit><CNPJ>12345678000195</CNPJ><xNome>FORNECEDOR XML</xNome><CRT>%3</CRT></emit>"
                           "<dest><CNPJ>%4</CNPJ><xNome>DESTINO</xNome></dest>%5"
                           "<total><ICMSTot><vBC>100.00</vBC><vICMS>18.00</vICMS><vBCST>0.00</vBCST><vST>0.00</vST><vProd>100.00</vProd>"
                           "<vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vIPI>5.00</vIPI><vOutro>0.00</vOutro><vNF>105.00</vNF>"
                           "</ICMSTot></total></infNFe></NFe>")
                .arg(ch, comSaida ? QStringLiteral("<dhSaiEnt>2026-12-11T09:00:00-03:00</dhSaiEnt>") : QString(), QString::number(crt), destino,
                     det);
        const TArmazemCertificados armazem(pasta.path(), SenhaPar());
        const TCertificadoA1 cert = armazem.Localizar(QString::fromLatin1(SerieCertificadoDemonstracao));
        // The signature covers the infNFe element by its Id, so everything inside it must be final
        // by now; a later change to it breaks the digest.
        QByteArray assinado = TAssinadorXML::Assinar(nfe.toUtf8(), QStringLiteral("infNFe"), QStringLiteral("NFe") + ch, cert, armazem.senha());
        // An XML declaration may stand only at the very start of a document. The signed note is
        // about to be placed inside nfeProc, so its own declaration is cut off, the +2 skipping
        // the closing mark.
        if (assinado.startsWith("<?xml")) assinado = assinado.mid(assinado.indexOf("?>") + 2).trimmed();
        // The protocol lies outside the signed element. Pointing it at another key leaves the
        // signature intact, which lets a test reach the protocol check by itself.
        const QString prot = QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL</verAplic><chNFe>%1</chNFe>"
                                            "<dhRecbto>2026-12-10T08:05:00-03:00</dhRecbto><nProt>135260000000001</nProt><digVal>abc=</digVal>"
                                            "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>")
                                 .arg(chaveProtocolo.isEmpty() ? ch : chaveProtocolo);
        // The parts are joined as bytes, so the signed element is not parsed and written again
        // after signing.
        return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">") +
               assinado + prot.toUtf8() + QByteArray("</nfeProc>");
    }

    // Runs the import on a copy of the complement; the log and whether the copy changed.
    bool importar(const QByteArray &arquivo, TDadosComplemento &d)
    {
        // Cleared on each run so that log.last() and the searches see only this import's messages.
        log.clear();
        // Entries take the form type|text, for example "3|Leitura de XML finalizada"; the refusals
        // expected below start with 1.
        TImportacaoComplementoXML imp([this](const QString &t, int tipo) { log << QString::number(tipo) + QLatin1Char('|') + t; });
        return imp.Importar(arquivo, d);
    }

    // The folder is removed when the fixture is destroyed, and GoogleTest builds a new fixture for
    // each test, so each one has its own certificate store.
    QTemporaryDir pasta;
    QStringList log;
};

TEST_F(ImportacaoComplementoXMLTest, LeAssinadoEAutorizadoESomaOsItensDoMesmoProduto)
{
    TDadosComplemento d = dados();
    const QByteArray arquivo = xml({{"OL-1", "00", "100.00", "18.00", "18.00"}, {"OL-1", "40", "50.00", "12.00", "6.00"}, {"SB'2", "00", "10.00", "7.00", "0.70"}});
    TNotaLidaNFe lida;
    // The reader is called on its own first, so a parsing failure shows up apart from a failure of
    // the import.
    ASSERT_TRUE(LerNotaNFeFornecedor(arquivo, lida));
    EXPECT_EQ(lida.chave(), chave(4321));
    EXPECT_EQ(lida.saida, QDate(2026, 12, 11));
    ASSERT_TRUE(importar(arquivo, d)) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(log.last(), QStringLiteral("3|Leitura de XML finalizada"));
    ASSERT_EQ(d.itens.size(), 2u);
    // two items of the file for one product and packaging: bases and values summed, the last rate
    EXPECT_TRUE(d.itens[0].alterado);
    // The two OL-1 items give 100.00 + 50.00 = 150 and 18.00 + 6.00 = 24. The rate is not summed:
    // 12.00 from the second item replaces 18.00. paraTexto drops trailing zeros, hence "0.7" for
    // 0.70 further down.
    EXPECT_EQ(d.itens[0].bcICMS.paraTexto(), QStringLiteral("150"));
    EXPECT_EQ(d.itens[0].vlICMS.paraTexto(), QStringLiteral("24"));
    EXPECT_EQ(d.itens[0].aliqICMS.paraTexto(), QStringLiteral("12"));
    EXPECT_EQ(d.itens[0].vlIsento.paraTexto(), QStringLiteral("100"));   // CST 40 adds the product value
    EXPECT_EQ(d.itens[0].vlIPI.paraTexto(), QStringLiteral("10"));
    EXPECT_EQ(d.itens[1].vlICMS.paraTexto(), QStringLiteral("0.7"));      // a code with a quote is data
    EXPECT_EQ(d.numero, 4321);
    EXPECT_EQ(d.serie, QStringLiteral("1"));
    EXPECT_EQ(d.emissao, QDate(2026, 12, 10));
    // The complement keeps the key with the NFe prefix of the Id attribute, whereas lida.chave()
    // above returns the bare digits.
    EXPECT_EQ(d.protocolo.chave, QStringLiteral("NFe") + chave(4321));
    EXPECT_EQ(d.protocolo.protocolo, QStringLiteral("135260000000001"));
    // The receipt time keeps the file's local clock: the T becomes a space and the -03:00 offset
    // is dropped without converting the hour.
    EXPECT_EQ(d.protocolo.recebimento, QStringLiteral("2026-12-10 08:05:00"));

    // saved, and the same file again is already recorded (the supplier's CNPJ stored with its punctuation)
    TServicoComplemento s;
    const int nf = s.Gravar(d);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws('|', nfnum, nftipoemissao, nfechave, nfe_infprot_cstat) from nf "
                                                        "join nfe on nfenfcod = nfcod where nfcod = :0"),
                                         nf)),
              QStringLiteral("4321|T|NFe") + chave(4321) + QStringLiteral("|100"));
    // A fresh complement is used, so the refusal can come only from the row just saved and not
    // from data left in d.
    TDadosComplemento outra = dados();
    EXPECT_FALSE(importar(arquivo, outra));
    EXPECT_EQ(log.last(), QStringLiteral("1|! NOTA: 4321 JÁ CADASTRADA NA BASE DE DADOS."));
}

TEST_F(ImportacaoComplementoXMLTest, EmitenteDoSimplesPreencheCSOSNECredito)
{
    TDadosComplemento d = dados();
    // Two variations in one file: a Simples item, and no dhSaiEnt, so the exit date has to come
    // from elsewhere.
    ASSERT_TRUE(importar(xml({{"OL-1", "", "", "", ""}}, QStringLiteral("11222333000181"), 1, QString(), false), d))
        << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(d.itens[0].csosn, QStringLiteral("101"));
    EXPECT_EQ(d.itens[0].vlCredSN.paraTexto(), QStringLiteral("1.25"));
    EXPECT_TRUE(d.itens[0].bcICMS.ehZero());
    EXPECT_EQ(d.saida, d.emissao) << "no exit date: the issue date";
}

TEST_F(ImportacaoComplementoXMLTest, ArquivosRecusadosNaoMudamNada)
{
    const ItemXMLTeste item{"OL-1", "00", "100.00", "18.00", "18.00"};
    QByteArray adulterado = xml({item});
    // Changed after signing. The closing ICMS00 tag in the pattern limits the replacement to the
    // item, since the totals hold the same vICMS text.
    adulterado.replace("<vICMS>18.00</vICMS></ICMS00>", "<vICMS>81.00</vICMS></ICMS00>");
    // a good file with a nesting far deeper than any NF-e after the note
    const auto aninhado = [&](int niveis) {
        // The tags are balanced and sit after the signed note, so the file is well formed with an
        // intact signature, and depth is the reason left to refuse it.
        QByteArray a = xml({item});
        a.replace("</nfeProc>", QByteArray("<a>").repeated(niveis) + QByteArray("</a>").repeated(niveis) + "</nfeProc>");
        return a;
    };
    // Built from ProfundidadeMaximaXML so the expected text follows the limit. It stays in a local
    // because the table below keeps only a pointer into its buffer.
    const QByteArray recusaAninhado = QStringLiteral("1|Arquivo XML desconhecido: o XML tem mais de %1 níveis de elementos aninhados.")
                                          .arg(ProfundidadeMaximaXML)
                                          .toUtf8();
    // inicio is matched as a prefix, so a message may go on with details that the table leaves
    // out.
    const struct {
        const char *nome;
        QByteArray arquivo;
        const char *inicio;
    } casos[] = {
        {"outra empresa", xml({item}, QStringLiteral("99888777000166")), "1|Este XML não está destinada à esta empresa."},
        {"produto desconhecido", xml({item, {"XX'9", "00", "1.00", "1.00", "0.01"}}), "1|NAO CADASTRADO - XX'9     - PRODUTO 2"},
        {"assinatura adulterada", adulterado, "1|Assinatura digital do XML inválida"},
        {"protocolo de outra chave", xml({item}, QStringLiteral("11222333000181"), 3, chave(9999)), "1|O protocolo do XML não autoriza a nota"},
        {"nao e nfe", QByteArray("<html><body>nada</body></html>"), "1|Arquivo XML desconhecido"},
        {"aninhado 20 000 niveis", aninhado(20000), recusaAninhado.constData()},
        {"aninhado 1 000 000 niveis", aninhado(1000000), recusaAninhado.constData()},
    };
    for (const auto &c : casos) {
        TDadosComplemento d = dados();
        EXPECT_FALSE(importar(c.arquivo, d)) << c.nome;
        bool achou = false;
        // The whole log is searched, as the refusal need not be the last message.
        for (const QString &l : log) achou = achou || l.startsWith(QString::fromUtf8(c.inicio));
        EXPECT_TRUE(achou) << c.nome << ": " << log.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(d.numero, 0) << c.nome;
        // Matters most for the unknown product: its first item is a valid OL-1, yet nothing of it
        // may remain. The import is all or nothing.
        EXPECT_FALSE(d.itens[0].alterado) << c.nome;
        EXPECT_TRUE(d.itens[0].vlICMS.ehZero()) << c.nome;
    }
}

} // namespace
