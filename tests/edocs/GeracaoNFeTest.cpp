// The counter NF-e from the invoices to signed, schema-valid XML: notes, signatures, keys,
// the selection checks, the mapping's edges, all-or-nothing runs and the certificate.
#include "NFeTeste.h"

#include "edocs/nfe/ConfiguracaoNFe.h"

#include "edocs/nfe/ConsultaNFe.h"
#include "edocs/nfe/PreenchimentoNFe.h"
#include "edocs/xml/AssinadorXML.h"
#include "edocs/xml/ValidadorXML.h"
#include "framework/db/Consulta.h"
#include "framework/documents/ChaveNFe.h"
#include "framework/documents/RotinasNFe.h"

#include <QDirIterator>
#include <QFile>

namespace {

QString lerArquivo(const QString &caminho)
{
    QFile f(caminho);
    // A file that can't be opened gives a null string, so a missing XML makes the comparisons
    // below fail instead of stopping the run.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every file below the folder.
QStringList arquivosAbaixo(const QString &pasta)
{
    QStringList r;
    // Without the Subdirectories flag, the iterator would stop at the top folder and miss the
    // archive, which nests company, year and month. An empty folder gives an empty list, which the
    // failure test reads as nothing archived.
    QDirIterator it(pasta, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) r << it.next();
    return r;
}

// The stored text keeps the "NFe" prefix, as in the Id of the note, so callers strip it with
// ChaveSemPrefixo before building a file name in the XML folder. An invoice with no key yet
// compares equal to an empty string.
QString chaveGravada(int nfcod) { return ValorTexto(SelecionarValor(QStringLiteral("select nfechave from nfe where nfenfcod = :0"), nfcod)); }

} // namespace

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class GeracaoNFeTest : public NFeTeste {};

// Runs the whole generation for two companies, then checks that the key and the XML agree
// everywhere they are kept: the note in memory, the database, the XML folder and the caller's
// list.
TEST_F(GeracaoNFeTest, NotasDeTresRegimesValidamAssinamEGuardamAChave)
{
    // The INI counts environments from 0 and the XML from 1, so the 1 written here has to come out
    // as tpAmb 2.
    escreverIni({{QStringLiteral("WebService/Ambiente"), QStringLiteral("1")}});
    // One item for each tax situation: 000, 020 and 060 must give the groups ICMS00, ICMS20 and
    // ICMS60 checked at the end. The first and third items share a product and differ only in the
    // tax code.
    const int normal = InserirNota(EmpresaNormal, Cliente, 1001,
                                   {{27101, QStringLiteral("000")}, {27102, QStringLiteral("020")}, {27101, QStringLiteral("060")}});
    // The last field is the PIS code; 04 must give the PISNT group instead of PISAliq. The empty
    // third field is the CSOSN, which this company's regime does not use.
    const int naoTributada = InserirNota(EmpresaNormal, Cliente, 1002, {{27102, QStringLiteral("000"), {}, 5102, QStringLiteral("04")}});
    const int simples = InserirNota(EmpresaSimples, Cliente, 1003, {{27101, QStringLiteral("000"), QStringLiteral("102")}});
    ExecutarComando(QStringLiteral("update nf set nfpesobruto = 10 where nfcod = :0"), normal);

    struct Caso {
        int empresa;
        QList<int> notas;
    };
    // Each company gets its own module and selection. EmpresaAtual is shared state, so it is set
    // before either is created and names the same company as the list.
    for (const Caso &c : {Caso{EmpresaNormal, {normal, naoTributada}}, Caso{EmpresaSimples, {simples}}}) {
        EmpresaAtual = c.empresa;
        ObservadorGravador obs;
        auto dm = criarModulo(&obs);
        auto l = lista(c.empresa, c.notas);
        // A failed run stops the test here, because the checks below need the notes; the
        // observer's texts become the failure message.
        ASSERT_TRUE(dm->GerarNFe(*l, 0, QString(), QDateTime(), false)) << obs.textos.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(obs.dialogo(7).texto, QStringLiteral("\r\nNúmero de NFs geradas: %1").arg(c.notas.size()));
        // Guards the loop below: with an empty list it would check nothing and still pass.
        ASSERT_EQ(dm->notas().size(), c.notas.size());
        for (const TNotaNFe &n : dm->notas()) {
            SCOPED_TRACE(n.ide.nNF);
            EXPECT_TRUE(TValidadorXML::Validar(n.xml, QDir(pastaSchemas()).filePath(QStringLiteral("nfe_v4.00.xsd"))).isEmpty());
            QString erro;
            EXPECT_TRUE(TAssinadorXML::Verificar(n.xml, QStringLiteral("infNFe"), &erro)) << erro.toStdString();
            // one byte changed inside infNFe breaks the signature
            QByteArray alterado = n.xml;
            // The tag is 7 characters long, so this is the position of the first letter of the
            // first name in the XML.
            const int pos = alterado.indexOf("<xNome>") + 7;
            // Swapping X for Y, or anything else for X, guarantees a real change. The length and
            // the tags stay the same, so only the signed content differs.
            alterado[pos] = alterado[pos] == 'X' ? 'Y' : 'X';
            EXPECT_FALSE(TAssinadorXML::Verificar(alterado, QStringLiteral("infNFe")));
            EXPECT_TRUE(ValidarChaveNFe(n.chave()));
            // The number is padded to eight digits, so invoice 1001 gives "00001001". The cNF
            // inside the key must not merely repeat the invoice number.
            EXPECT_NE(n.ide.cNF, QStringLiteral("%1").arg(n.ide.nNF, 8, 10, QLatin1Char('0')));
            EXPECT_EQ(n.ide.tpAmb, 2);
            EXPECT_EQ(n.dest.xNome, QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
            // In homologation the real recipient's name and CNPJ are both replaced by fixed ones.
            // Matching the opening tag together with the CNPJ ties the number to the recipient and
            // not to the issuer.
            EXPECT_TRUE(n.xml.contains("<dest><CNPJ>99999999000191</CNPJ>"));
            EXPECT_EQ(chaveGravada(n.nfcod), n.Id);
            // The file name takes the key without its prefix. The content must match byte for
            // byte, since any rewriting of the signed part could break the signature; the copy in
            // the nf table is held to the same rule.
            EXPECT_EQ(lerArquivo(QDir(pastaXml()).filePath(n.chave() + QStringLiteral("-nfe.xml"))).toUtf8(), n.xml);
            EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfe_texto_xml from nf where nfcod = :0"), n.nfcod)).toUtf8(), n.xml);
            // The run also writes the key back to the caller's list, so the row shows it without a
            // new query. localizar has to succeed first, because campo reads the current row.
            ASSERT_TRUE(l->localizar(QStringLiteral("nfcod"), n.nfcod));
            EXPECT_EQ(l->campo(QStringLiteral("nfechave")).texto(), n.Id);
        }
    }
    // the groups each regime asks
    EmpresaAtual = EmpresaNormal;
    const QString xmlNormal = lerArquivo(QDir(pastaXml()).filePath(ChaveSemPrefixo(chaveGravada(normal)) + QStringLiteral("-nfe.xml")));
    // The weight stored as 10 is written with three decimals, and CRT 3 marks the normal regime.
    for (const char *grupo : {"<ICMS00>", "<ICMS20>", "<ICMS60>", "<PISAliq>", "<COFINSAliq>", "<CRT>3</CRT>", "<pesoB>10.000</pesoB>"})
        EXPECT_TRUE(xmlNormal.contains(QLatin1String(grupo))) << grupo;
    EXPECT_TRUE(lerArquivo(QDir(pastaXml()).filePath(ChaveSemPrefixo(chaveGravada(naoTributada)) + QStringLiteral("-nfe.xml")))
                    .contains(QLatin1String("<PISNT><CST>04</CST></PISNT>")));
    const QString xmlSimples = lerArquivo(QDir(pastaXml()).filePath(ChaveSemPrefixo(chaveGravada(simples)) + QStringLiteral("-nfe.xml")));
    EXPECT_TRUE(xmlSimples.contains(QLatin1String("<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>")));
    EXPECT_TRUE(xmlSimples.contains(QLatin1String("<CRT>1</CRT>")));
    // the dated archive of the installation folder
    const QStringList arquivados = arquivosAbaixo(QDir(pastaInstalacao()).filePath(QStringLiteral("XML_AUTOMATICO")));
    // Two notes from the first company and one from the second. Unlike the XML folder, the archive
    // keeps the "NFe" prefix in the file name, under company, year and month name in Portuguese.
    EXPECT_EQ(arquivados.size(), 3);
    EXPECT_TRUE(arquivados.join(QLatin1Char(',')).contains(QStringLiteral("/27001/2026/Dezembro/") + chaveGravada(normal) + QStringLiteral("-nfe.xml")));
}

// The demonstration without an INI gets one in homologation: its notes carry tpAmb 2 and the
// homologation recipient; an INI the user already has is never overwritten.
TEST_F(GeracaoNFeTest, DemonstracaoSemIniGeraEmHomologacao)
{
    // The call below creates an INI only where none exists, so any file already there has to go
    // first; otherwise it would return false, as it does at the end of this test.
    QFile::remove(arquivoIni());
    ASSERT_TRUE(GarantirININFeDemonstracao(arquivoIni()));
    EXPECT_EQ(LerININFe(arquivoIni()).ambiente, 1);
    const int nota = InserirNota(EmpresaNormal, Cliente, 1201, {{27101, QStringLiteral("000")}});
    ObservadorGravador obs;
    auto dm = criarModulo(&obs);
    auto l = lista(EmpresaNormal, {nota});
    ASSERT_TRUE(dm->GerarNFe(*l, 0, QString(), QDateTime(), false)) << obs.textos.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(dm->notas().size(), 1);
    const TNotaNFe &n = dm->notas().first();
    EXPECT_EQ(n.ide.tpAmb, 2);
    EXPECT_TRUE(n.xml.contains("<tpAmb>2</tpAmb>"));
    EXPECT_TRUE(n.xml.contains("<xNome>NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xNome>"));

    // the user's own INI stays as it is
    escreverIni({{QStringLiteral("WebService/Ambiente"), QStringLiteral("0")}});
    EXPECT_FALSE(GarantirININFeDemonstracao(arquivoIni()));
    // The user's 0 differs from the 1 that the demonstration INI carries, so an overwritten file
    // would show here.
    EXPECT_EQ(LerININFe(arquivoIni()).ambiente, 0);
}

TEST_F(GeracaoNFeTest, RegimesSemGrupoNaPartePedemOGrupoDoLeiaute)
{
    // CRT 2 takes the CST groups, CRT 4 the CSOSN ones: every XML still validates
    struct Caso {
        int crt;
        QString grupo;
    };
    // The item carries both a CST (000) and a CSOSN (102), so the same invoice can be issued under
    // either regime without being changed.
    const int nota = InserirNota(EmpresaNormal, Cliente, 1101, {{27101, QStringLiteral("000"), QStringLiteral("102")}});
    // Empty on the first pass, which only records the Id; the second pass compares its own with
    // it. A freshly drawn cNF would change the key and fail there.
    QString id;
    for (const Caso &c : {Caso{2, QStringLiteral("<ICMS00>")}, Caso{4, QStringLiteral("<ICMSSN102>")}}) {
        ExecutarComando(QStringLiteral("update emp set emp_crt = :0 where empparcod = 27001"), c.crt);
        ObservadorGravador obs;
        auto dm = criarModulo(&obs);
        auto l = lista(EmpresaNormal, {nota});
        ASSERT_TRUE(dm->GerarNFe(*l, 0, QString(), QDateTime(), false)) << obs.textos.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(dm->notas().at(0).xml.contains(c.grupo.toUtf8())) << c.crt;
        // built again, the note keeps its cNF and so its key
        if (!id.isEmpty()) {
            EXPECT_EQ(dm->notas().at(0).Id, id);
        }
        id = dm->notas().at(0).Id;
        EXPECT_EQ(chaveGravada(nota), id);
    }
    // Puts back the CRT 3 that the first test expects from this company.
    ExecutarComando(QStringLiteral("update emp set emp_crt = 3 where empparcod = 27001"));
}

// Checks ValidarSelecao by itself: which dialog each bad selection raises, and that the list comes
// back as it was.
TEST_F(GeracaoNFeTest, SelecaoRecusadaPeloObservador)
{
    // The inner empty braces are one item with default values, not an invoice without items.
    const int boa = InserirNota(EmpresaNormal, Cliente, 1201, {{}});
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parcnpjcpf, parmuncod) values (27040, 'CLIENTE IE ERRADA', '11444777000161', 27901) "
                                   "on conflict do nothing"));
    // The registration fails on its last check digit alone: by the São Paulo rule, the weighted
    // sum of the first eleven digits is 125, which leaves 4 when divided by 11, but the number
    // ends in 5.
    ExecutarComando(QStringLiteral("insert into cli (cliparcod, cli_ie_ent, climuncodent) values (27040, '110042490115', 27901) on conflict do nothing"));
    const int ieErrada = InserirNota(EmpresaNormal, 27040, 1202, {{}});
    struct Caso {
        QList<int> marcadas;
        int tipoEmissao;
        QString justificativa;
        int mensagem;   // 0: passes
        QString texto;
    };
    // Exactly 15 characters, the shortest justification that passes here; the case with left(14)
    // is one short and gets message 3.
    const QString j15 = QStringLiteral("SEFAZ FORA AR!!");
    // One bad invoice refuses the whole selection, even beside a good one. Types 1 and 2 are
    // refused even with a valid justification, type 3 passes with one, and type 0 needs none.
    const QList<Caso> casos = {
        {{}, 0, {}, 9, QStringLiteral("\r\nSelecione a(s) NF(s).")},
        {{boa, ieErrada}, 0, {}, 1, QStringLiteral("A Nota : 1202-1 possui inscrição estadual inválida para entrega no estado SP.")},
        {{boa}, 1, j15, 2, QStringLiteral("Os tipos de Emissão disponíveis são: Normal, FSDA e DPEC")},
        {{boa}, 2, j15, 2, QStringLiteral("Os tipos de Emissão disponíveis são: Normal, FSDA e DPEC")},
        {{boa}, 4, j15.left(14), 3, QStringLiteral("No modo de contingênca é necessário colocar uma justificativa com mais de 15 caracteres.")},
        {{boa}, 3, j15, 0, {}},
        {{boa}, 0, {}, 0, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        ObservadorGravador obs;
        auto dm = criarModulo(&obs);
        auto l = lista(EmpresaNormal, c.marcadas);
        const int antes = l->quantidadeRegistros();
        EXPECT_EQ(dm->ValidarSelecao(*l, c.tipoEmissao, c.justificativa), c.mensagem == 0);
        // The check must not leave a filter on the caller's list or drop rows from it, whether the
        // selection passes or not.
        EXPECT_FALSE(l->filtrado());
        EXPECT_EQ(l->quantidadeRegistros(), antes);
        if (c.mensagem == 0) {
            EXPECT_TRUE(obs.dialogos.isEmpty());
        } else {
            // A refusal gives one dialog and no more. This is an assertion that stops the test,
            // because the lines below read the first dialog.
            ASSERT_EQ(obs.dialogos.size(), 1);
            EXPECT_EQ(obs.dialogos.at(0).numero, c.mensagem);
            EXPECT_EQ(obs.dialogos.at(0).tipo, 4);
            EXPECT_EQ(obs.dialogos.at(0).texto, c.texto);
        }
    }
}

// Builds four invoices that each reach several edges of the mapping, fills them in one run and
// checks the results from a table before the XML is written.
TEST_F(GeracaoNFeTest, MapeamentoNasBordas)
{
    // a supplier return against an invoice with a stored key, and against one without
    const int comChave = InserirNota(EmpresaNormal, 27020, 1301, {{}});
    const QString chave = QStringLiteral("35261202916265000160550010000013011234567891");
    // Only the first 43 digits of the sample are used; the 44th is calculated, so the stored key
    // has a correct check digit.
    ExecutarComando(QStringLiteral("update nfe set nfechave = :0 where nfenfcod = :1"), {QStringLiteral("NFe") + chave.left(43) + DigitoChaveNFe(chave.left(43)), comChave});
    const int semChave = InserirNota(EmpresaNormal, 27020, 1302, {{}});
    // This date is what the paper reference must show as AAMM: March 2025 becomes "2503".
    ExecutarComando(QStringLiteral("update nf set nfdtemi = date '2025-03-15' where nfcod = :0"), semChave);
    const int devolucao1 = InserirNota(EmpresaNormal, 27020, 1303, {{}}, OpDevolucao);
    const int devolucao2 = InserirNota(EmpresaNormal, 27020, 1304, {{}}, OpDevolucao);
    // Links each return to the invoice it gives back: the first has a stored key to refer to, the
    // second must be described by date, number and CNPJ.
    ExecutarComando(QStringLiteral("update nf set nfdevolnfcod = :0 where nfcod = :1"), {comChave, devolucao1});
    ExecutarComando(QStringLiteral("update nf set nfdevolnfcod = :0 where nfcod = :1"), {semChave, devolucao2});
    // no title; CFOP 6661; ten free-use fields; three rows with a stored gross weight of 10
    const int combustivel = InserirNota(EmpresaNormal, Cliente, 1305, {{27103, QStringLiteral("000"), {}, 6661}, {27101}, {27102}});
    ExecutarComando(QStringLiteral("insert into plpg (plpgcod, plpgdes) values (27601, '30/60 DIAS') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into tc (tccod, tcdes) values (27701, 'BOLETO BANCARIO') on conflict do nothing"));
    // The weights belong to the invoice, not to its items. Summed over the three item rows, the
    // gross weight would be 30 instead of 10.
    ExecutarComando(QStringLiteral("update nf set nfpesobruto = 10, nfpesoliq = 9, nfcarcod = 55, nfmotparcod = 27030, nfplpgcod = 27601, "
                                   "nfobs = :0 where nfcod = :1"),
                    {QStringLiteral("ENTREGAR NO PORTAO LATERAL DEPOIS DAS OITO HORAS DA MANHA SEM FALTA POIS O GERENTE SAI CEDO"), combustivel});
    const int comTitulo = InserirNota(EmpresaNormal, Cliente, 1306, {{}});
    ExecutarComando(QStringLiteral("insert into cpr (cprcod, cprempparcod, cprparcod, cprdocnum, cprdocserie, cprnfcod) values (27801, 27001, 27011, 1306, '1', :0)"), comTitulo);
    // Two instalments of 10 must become duplicates 001 and 002, with an original value of 20.
    ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgtccod) values "
                                   "(27001, 27801, 1, date '2027-01-09', 10, 27701), (27001, 27801, 2, date '2027-02-08', 10, 27701)"));
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvpedcli, pvtccod, pvrcaparcod) values (27901, 27001, 'PC-778', 27701, 27030) on conflict do nothing"));
    ExecutarComando(QStringLiteral("update nf set nfpvcod = 27901 where nfcod = :0"), combustivel);
    ExecutarComando(QStringLiteral("insert into cpr (cprcod, cprempparcod, cprparcod, cprdocnum, cprdocserie, cprnfcod) values (27802, 27001, 27011, 1305, '1', :0)"), combustivel);
    ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgtccod) values (27001, 27802, 1, date '2027-01-09', 60, 27701)"));

    ObservadorGravador obs;
    auto dm = criarModulo(&obs);
    auto l = lista(EmpresaNormal, {devolucao1, devolucao2, combustivel, comTitulo});
    // Only fills the notes; writing, signing and validating wait for the call at the end, so the
    // fields can be checked first.
    dm->PreencherNFe(*l, 0, QString(), QDateTime(), false);
    ASSERT_EQ(dm->notas().size(), 4);
    // Finds a note by invoice code, so the checks don't depend on the order of the notes. An
    // absent note throws and fails the test instead of giving a wrong one.
    auto nota = [&](int nfcod) -> const TNotaNFe & {
        for (const TNotaNFe &n : dm->notas())
            if (n.nfcod == nfcod) return n;
        throw std::runtime_error("nota ausente");
    };
    struct Caso {
        const char *borda;
        bool passou;
    };
    const TNotaNFe &d1 = nota(devolucao1), &d2 = nota(devolucao2), &c = nota(combustivel), &t = nota(comTitulo);
    // The conditions are evaluated while the table is built. Where a size check comes first, it
    // keeps the access by index from reaching an empty list.
    const QList<Caso> casos = {
        {"devolução referencia a chave guardada", d1.ide.refs.size() == 1 && d1.ide.refs.at(0).refNFe == ChaveSemPrefixo(chaveGravada(comChave))},
        {"devolução sem chave referencia a nota de papel AAMM", d2.ide.refs.size() == 1 && d2.ide.refs.at(0).refNFe.isEmpty() &&
                                                                    d2.ide.refs.at(0).AAMM == QLatin1String("2503") && d2.ide.refs.at(0).nNF == 1302 &&
                                                                    d2.ide.refs.at(0).CNPJ == QLatin1String("02916265000160")},
        {"devolução é finalidade 4 sem pagamento", d1.ide.finNFe == 4 && d1.pag.at(0).tPag == QLatin1String("90")},
        {"sem título, sem duplicatas", d1.dup.isEmpty() && nota(devolucao2).dup.isEmpty()},
        {"título dá duplicatas 001 e 002", t.dup.size() == 2 && t.dup.at(0).nDup == QLatin1String("001") && t.dup.at(1).vDup == Decimal(10) &&
                                               t.vOrig == Decimal(20) && t.pag.at(0).xPag == QLatin1String("BOLETO BANCARIO")},
        {"CFOP 6661 leva o grupo de combustível", c.det.size() == 3 && c.det.at(2).CFOP == QLatin1String("6661") &&
                                                     c.det.at(2).temCombustivel && c.det.at(2).comb.UFCons == QLatin1String("SP") &&
                                                     !c.det.at(0).temCombustivel && !c.det.at(1).temCombustivel},
        {"o décimo campo livre cai", c.obsCont.size() == 9 && c.obsCont.at(4).first == QLatin1String("PedInterno") &&
                                         c.obsCont.at(8).first == QLatin1String("PedCliente")},
        {"três linhas com peso bruto 10 dão pesoB 10", c.transp.vol.size() == 1 && c.transp.vol.at(0).pesoB == Decimal(10) &&
                                                           c.transp.vol.at(0).pesoL == Decimal(9) && c.transp.vol.at(0).qVol == Decimal(1)},
        {"sem peso guardado, as embalagens por quantidade", t.transp.vol.at(0).pesoB == Decimal(25)},
    };
    for (const Caso &k : casos) EXPECT_TRUE(k.passou) << k.borda;
    // what was filled passes the schema once written and signed
    dm->GerarAssinarValidar();
}

TEST_F(GeracaoNFeTest, DadoRuimNaoGuardaNadaDaExecucao)
{
    struct Caso {
        int empresa;
        ItemTeste ruim;
        QString mensagem;
    };
    // Each bad code is one that its company's regime reads: CSOSN 999 for the Simples company, PIS
    // code 77 for the normal one.
    const QList<Caso> casos = {
        {EmpresaSimples, {27101, QStringLiteral("000"), QStringLiteral("999")}, QStringLiteral("Erro ao obter CSOSN: 999?")},
        {EmpresaNormal, {27101, QStringLiteral("000"), {}, 5102, QStringLiteral("77")}, QStringLiteral("Erro ao encontrar o valor do CST PIS\r\nValor Buscado : 77")},
    };
    int numero = 1400;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        EmpresaAtual = c.empresa;
        // Filled for both regimes, so the same good item serves either company and the bad item is
        // the only cause of failure.
        const ItemTeste bom{27101, QStringLiteral("000"), QStringLiteral("102")};
        // The faulty invoice sits between two good ones. If notes were stored one by one, the
        // first would already have a key and a file when the second failed. Braced lists are
        // evaluated left to right, so the numbers are 1401 to 1403, then 1404 to 1406.
        const QList<int> notas = {InserirNota(c.empresa, Cliente, ++numero, {bom}), InserirNota(c.empresa, Cliente, ++numero, {bom, c.ruim}),
                                  InserirNota(c.empresa, Cliente, ++numero, {bom})};
        ObservadorGravador obs;
        auto dm = criarModulo(&obs);
        auto l = lista(c.empresa, notas);
        EXPECT_FALSE(dm->GerarNFe(*l, 0, QString(), QDateTime(), false));
        EXPECT_EQ(obs.dialogos.last().texto, c.mensagem);
        // The good notes are dropped from memory too; the lines below check the same for the keys,
        // the XML folder and the archive.
        EXPECT_TRUE(dm->notas().isEmpty());
        for (int nf : notas) EXPECT_EQ(chaveGravada(nf), QString());
        EXPECT_EQ(arquivosDe(pastaXml()), QString());
        EXPECT_TRUE(arquivosAbaixo(pastaInstalacao()).isEmpty());
    }
}

// Joined without a separator, 12 with 34 and 123 with 4 both read "1234". Invoices grouped by that
// text would merge into one note with three items.
TEST_F(GeracaoNFeTest, IdentidadesQueSeConfundiamDaoDuasNotas)
{
    // party 12 number 34 and party 123 number 4 once made the same identity text
    const int a = InserirNota(EmpresaNormal, 12, 34, {{}});
    const int b = InserirNota(EmpresaNormal, 123, 4, {{27101}, {27102}});
    ObservadorGravador obs;
    auto dm = criarModulo(&obs);
    auto l = lista(EmpresaNormal, {a, b});
    dm->PreencherNFe(*l, 0, QString(), QDateTime(), false);
    ASSERT_EQ(dm->notas().size(), 2);
    // The list names a first, but number 4 comes before 34, so b leads.
    EXPECT_EQ(dm->notas().at(0).nfcod, b);   // invoice number order
    EXPECT_EQ(dm->notas().at(0).det.size(), 2);
    EXPECT_EQ(dm->notas().at(1).nfcod, a);
    EXPECT_EQ(dm->notas().at(1).det.size(), 1);
    EXPECT_EQ(dm->notas().at(1).ide.idDest, 2);   // RJ recipient of an SP issuer
}

TEST_F(GeracaoNFeTest, CertificadoDesconhecidoNaoAssinaNemExpoeASenha)
{
    const int nota = InserirNota(EmpresaNormal, Cliente, 1501, {{}});
    // Declared outside the blocks because all three modules report to it: it must outlive them,
    // and it gathers the texts that are searched for the password at the end.
    ObservadorGravador obs;
    // A serial number that no certificate in the test folder has.
    ExecutarComando(QStringLiteral("update conf set conf_cert_num_serie = 'FFEE01' where confempparcod = 27001"));
    {
        auto dm = criarModulo(&obs);
        auto l = lista(EmpresaNormal, {nota});
        EXPECT_FALSE(dm->GerarNFe(*l, 0, QString(), QDateTime(), false));
        EXPECT_TRUE(obs.dialogos.last().texto.startsWith(QStringLiteral("Certificado digital de número de série FFEE01 não encontrado")))
            << obs.dialogos.last().texto.toStdString();
        EXPECT_EQ(chaveGravada(nota), QString());
        EXPECT_EQ(arquivosDe(pastaXml()), QString());
    }
    // a wrong password is refused the same way, and a sound run follows
    ExecutarComando(QStringLiteral("update conf set conf_cert_num_serie = '1a:2b:3c:4d' where confempparcod = 27001"));
    {
        // Built directly instead of through criarModulo, so that the certificate store can be one
        // opened with a wrong password.
        auto dm = std::make_unique<TDMNFe>(arquivoIni(), &obs);
        dm->DefinirArmazemCertificados(TArmazemCertificados(pastaCertificados(), SenhaPar(QStringLiteral("errada"))));
        auto l = lista(EmpresaNormal, {nota});
        EXPECT_FALSE(dm->GerarNFe(*l, 0, QString(), QDateTime(), false));
        EXPECT_TRUE(obs.dialogos.last().texto.contains(QStringLiteral("não abriram com a senha")));
    }
    auto dm = criarModulo(&obs);
    auto l = lista(EmpresaNormal, {nota});
    // The same invoice that failed twice now goes through, so the refused runs left nothing behind
    // that blocks it.
    EXPECT_TRUE(dm->GerarNFe(*l, 0, QString(), QDateTime(), false));
    // Covers the texts of all three runs, including the two refusals, where a message about the
    // certificate could most easily quote the password.
    for (const QString &t : obs.textos) EXPECT_FALSE(t.contains(senha)) << t.toStdString();
    EXPECT_FALSE(dm->notas().at(0).xml.contains(senha.toUtf8()));
}

TEST_F(GeracaoNFeTest, ConsultaSoComValoresVinculadosEOrdemDosItens)
{
    // the texts carry no invoice code, company or series: they go as parameters
    const TConsultasNFe sql = MontarConsultasNFe();
    EXPECT_TRUE(sql.notas.contains(QStringLiteral("nf.nfcod = any(cast(:0 as integer[])) and nf.nfempparcod = :1")));
    // The invoice code settles ties between equal numbers, so the order of the notes is fixed.
    EXPECT_TRUE(sql.notas.endsWith(QStringLiteral("order by nf.nfnum, nf.nfcod")));
    for (const QString &t : {sql.notas, sql.partes, sql.itens, sql.produtos}) EXPECT_FALSE(t.contains(QString::number(EmpresaNormal)));
    // the items in the configured order; an unknown order is the code's
    const int nota = InserirNota(EmpresaNormal, Cliente, 1602, {{27103, QStringLiteral("000"), {}, 5656}, {27101, QStringLiteral("000"), {}, 5405}, {27102}});
    struct Caso {
        int ordem;
        QList<int> produtos;
    };
    // Order 7 is unknown and must give the same result as 0; orders 2 and 3 agree for these three
    // products.
    for (const Caso &c : {Caso{0, {27101, 27102, 27103}}, Caso{1, {27102, 27103, 27101}}, Caso{2, {27102, 27101, 27103}},
                          Caso{3, {27102, 27101, 27103}}, Caso{7, {27101, 27102, 27103}}}) {
        ExecutarComando(QStringLiteral("update conf set conf_nfe_ordem_default = :0 where confempparcod = 27001"), c.ordem);
        ObservadorGravador obs;
        auto dm = criarModulo(&obs);
        auto l = lista(EmpresaNormal, {nota});
        dm->PreencherNFe(*l, 0, QString(), QDateTime(), false);
        ASSERT_EQ(dm->notas().size(), 1);
        QList<int> produtos;
        for (const TItemNFe &i : dm->notas().at(0).det) produtos << i.cProd.toInt();
        EXPECT_EQ(produtos, c.produtos) << c.ordem;
    }
    // Back to 0, the order by product code that the mapping test relies on when it looks for the
    // fuel item at index 2.
    ExecutarComando(QStringLiteral("update conf set conf_nfe_ordem_default = 0 where confempparcod = 27001"));
    // an invoice whose operation is an adjustment gives no note
    const int ajuste = InserirNota(EmpresaNormal, Cliente, 1601, {{}}, OpAjuste);
    ObservadorGravador obs;
    auto dm = criarModulo(&obs);
    auto l = lista(EmpresaNormal, {ajuste});
    dm->PreencherNFe(*l, 0, QString(), QDateTime(), false);
    // The adjustment is skipped without an error: the run ends normally with no notes.
    EXPECT_TRUE(dm->notas().isEmpty());
}
