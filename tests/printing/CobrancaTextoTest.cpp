// The collection papers' text layouts against golden files: which rows print (mark, bank,
// layout), the printer's initialisation before the first promissory note, Latin-1 bytes.
#include "framework/data/DataSet.h"
#include "printing/invoice-layouts/CobrancaTexto.h"
#include "support/BancoTeste.h"
#include "framework/output/ImpressaoTexto.h"
#include "finance/cash/ImpressaoCobranca.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "printing/invoice-layouts/NotasFiscaisTexto.h"
#include "support/DesktopTeste.h"
#include "support/LerArquivo.h"
#include "framework/output/SaidaTexto.h"
#include "framework/text/PorExtenso.h"

#include <QTemporaryDir>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The golden file beside this test: __FILE__ is relative to the source tree, which holds the
// build folder (or sits beside it); searched from the working folder upwards.
QString CaminhoGabaritoCobranca(const QString &nome)
{
    const QString pasta = QFileInfo(QString::fromUtf8(__FILE__)).path();
    if (QFileInfo(pasta).isAbsolute()) return pasta + QLatin1Char('/') + nome;
    QDir d = QDir::current();
    for (int i = 0; i < 8; ++i) {
        for (const QString &raiz : {d.absolutePath(), d.absolutePath() + QStringLiteral("/..")})
            if (QFileInfo::exists(raiz + QLatin1Char('/') + pasta + QLatin1Char('/') + nome)) return raiz + QLatin1Char('/') + pasta + QLatin1Char('/') + nome;
        if (!d.cdUp()) break;
    }
    return nome;
}

// With ZV_GRAVAR_GABARITOS=1 the golden is written from the output first.
void GravarGabaritoCobranca(const char *nome, const QByteArray &dados)
{
    if (qEnvironmentVariableIntValue("ZV_GRAVAR_GABARITOS") != 1) return;
    QFile f(CaminhoGabaritoCobranca(QStringLiteral("cobranca/") + QString::fromLatin1(nome)));
    if (f.open(QIODevice::WriteOnly)) f.write(dados);
}

QByteArray GabaritoCobranca(const char *nome)
{
    QFile f(CaminhoGabaritoCobranca(QStringLiteral("cobranca/") + QString::fromLatin1(nome)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

// Columns shared by the rows: a debtor in Cuiabá with an accented name.
const char *const kEnderecoCobranca =
    " 'JOSÉ DA SILVA' as pardes, '12345678000190' as parcnpjcpf, 'ISENTO' as parierg, 'RUA A, 10' as cliruacob, 'CENTRO' as clibaicob,"
    " '78000000' as clicepcob, 'CUIABA' as mundes, 'MT' as munufsigla, '6533221100' as clifonecob";

class CobrancaTextoTest : public TesteComBanco {};

TEST_F(CobrancaTextoTest, BoletosPorBanco)
{
    TDataSet ds(QStringLiteral("select v.dvenc, date '2026-12-01' as dlan, v.documento, v.valor, v.tcban, v.marca as check,") +
                QString::fromUtf8(kEnderecoCobranca) +
                QStringLiteral(", 'ZE' as apelido, 5 as nfrcaparcod, 900 as nfpvcarcod from (values (date '2027-01-10', 'NF10-1', 1234.5, 237, 'X'),"
                               " (date '2027-01-20', 'NF11-1', 50.0, 341, 'X'), (date '2027-01-30', 'NF12-1', 70.0, 237, ' '),"
                               " (date '2027-02-10', 'NF10-2', 80.00, 237, 'X')) v(dvenc, documento, valor, tcban, marca) order by v.dvenc"));
    ds.abrir();
    GravarGabaritoCobranca("boleto-237.txt", ImprimirBoletosPorBanco(ds, QStringLiteral("check"), 237, 0).dados);
    EXPECT_EQ(ImprimirBoletosPorBanco(ds, QStringLiteral("check"), 237, 0).dados, GabaritoCobranca("boleto-237.txt"));
    // a bank without a layout prints nothing, even marked, and says so
    const TBoletosBanco itau = ImprimirBoletosPorBanco(ds, QStringLiteral("check"), 341, 0);
    EXPECT_TRUE(itau.dados.isEmpty());
    EXPECT_EQ(itau.avisos, QStringList{QStringLiteral("O banco 341 não possui layout de boleto. Seus boletos não foram impressos.")});
    // without a mark column every row with a layout prints: the three of 237
    EXPECT_EQ(ImprimirBoletosPorBanco(ds, QString(), 0, 0).dados.count('\f'), 3);
}

TEST_F(CobrancaTextoTest, PromissoriasEDuplicatas)
{
    TDataSet ds(QStringLiteral("select v.marca as check, 1 as empcod, 4210 as clicod, v.codigo, 10 as nfnum, v.dtvenc, v.valor, 5 as rcacod,"
                               " 'ZE' as rcafan from (values ('X', 12, date '2027-01-10', 1234.5), (' ', 15, date '2027-02-10', 10.0),"
                               " ('X', 20, date '2027-03-10', 99.9)) v(marca, codigo, dtvenc, valor) order by v.codigo"));
    ds.abrir();
    // the place and date beside the signature are today's: the golden holds a mark instead
    const QByteArray hoje = CodificarCP1252(DataComMesPorExtenso(DataHoraServidor().date()));
    const QByteArray impressora = ImprimirPromissoriasTexto(QStringLiteral("matricial"), ds, 0, QStringLiteral("check")).replace(hoje, "<HOJE>");
    GravarGabaritoCobranca("promissoria-impressora.txt", impressora);
    EXPECT_EQ(impressora, GabaritoCobranca("promissoria-impressora.txt"));
    // to the file: the same notes without the printer's set-up and without form feeds
    QByteArray semPreparo = impressora.mid(13);
    semPreparo.replace('\f', QByteArray());
    EXPECT_EQ(ImprimirPromissoriasTexto(PortaArquivo, ds, 0, QStringLiteral("check")).replace(hoje, "<HOJE>"), semPreparo);
    EXPECT_EQ(ImprimirPromissoriasTexto(QStringLiteral("matricial"), ds, 0, QString()).count('\f'), 3);
    EXPECT_TRUE(ImprimirPromissoriasTexto(QStringLiteral("matricial"), ds, 1, QStringLiteral("check")).isEmpty());

    TDataSet dup(QStringLiteral("select v.marca as check, date '2027-01-10' as dvenc, date '2026-12-01' as dlan, 1234.5 as valor,") +
                 QString::fromUtf8(kEnderecoCobranca) +
                 QStringLiteral(", 'NF10-1' as documento, 'PRACA' as locdes from (values ('X'), (' ')) v(marca)"));
    dup.abrir();
    GravarGabaritoCobranca("duplicata-1.txt", ImprimirDuplicatasTexto(PortaArquivo, dup, 1, QStringLiteral("check")));
    EXPECT_EQ(ImprimirDuplicatasTexto(PortaArquivo, dup, 1, QStringLiteral("check")), GabaritoCobranca("duplicata-1.txt"));
    EXPECT_TRUE(ImprimirDuplicatasTexto(PortaArquivo, dup, 4, QStringLiteral("check")).isEmpty());
}

// The slips of a loading bank by bank: one prompt per bank; the bank's desktop file holds only
// its marked rows; to a queue the printer's set-up goes first. Nothing marked: refused.
TEST_F(CobrancaTextoTest, BoletosBancoABancoPorUmaSoEstrada)
{
    RegistrarLayoutsNotaFiscal();
    DesktopTeste desktop(QStringLiteral("file"));
    TDataSet ds(QStringLiteral("select v.dvenc, date '2026-12-01' as dlan, v.documento, v.valor, v.tcban, v.marca as chk,") +
                QString::fromUtf8(kEnderecoCobranca) +
                QStringLiteral(", 'ZE' as apelido, 5 as nfrcaparcod, 900 as nfpvcarcod from (values (date '2027-01-10', 'NF10-1', 1234.5, 237, 'X'),"
                               " (date '2027-01-20', 'NF11-1', 50.0, 341, 'X'), (date '2027-01-30', 'NF12-1', 70.0, 237, ' '),"
                               " (date '2027-02-10', 'NF10-2', 80.00, 237, 'X')) v(dvenc, documento, valor, tcban, marca) order by v.dvenc"));
    ds.abrir();
    QStringList avisos;
    const QString arquivo = PastaAreaTrabalho() + QStringLiteral("/Boleto_237.txt");
    QFile::remove(arquivo);
    ImprimirBoletosBancos(ds, {{237, QStringLiteral("BRADESCO")}}, PortaArquivo, [&](const QString &m) { avisos << m; }, 0);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Coloque o Layout do \"BRADESCO\" na impressora e clique \"OK\"")});
    EXPECT_EQ(LerArquivo(arquivo), GabaritoCobranca("boleto-237.txt"));

    // to a queue: the spooler gets the set-up and the slips, raw
    QTemporaryDir pasta;
    const QString saida = pasta.filePath(QStringLiteral("fila.bin"));
    const QString lp = pasta.filePath(QStringLiteral("lp"));
    QFile script(lp);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\ncat > '%1'\n").arg(saida).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString anterior = ProgramaImpressao();
    DefinirProgramaImpressao(lp);
    ImprimirBoletosBancos(ds, {{237, QStringLiteral("BRADESCO")}}, QStringLiteral("matricial"), {}, 0);
    DefinirProgramaImpressao(anterior);
    EXPECT_EQ(LerArquivo(saida), PreparacaoBoletos() + GabaritoCobranca("boleto-237.txt"));

    EXPECT_THROW(ImprimirBoletosBancos(ds, {}, PortaArquivo, {}, 0), Excecao);
    TDataSet nada(QStringLiteral("select ' ' as check, 1 as empcod, 4210 as clicod, 12 as codigo"));
    nada.abrir();
    EXPECT_THROW(ImprimirPromissorias(nada, 0, QStringLiteral("check"), PortaArquivo), Excecao);
}

} // namespace
