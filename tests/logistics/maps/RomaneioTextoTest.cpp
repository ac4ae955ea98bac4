// The loading summaries of the daily invoicing report: both layouts against their goldens,
// the page rule, the queue route and the empty selection.
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/SaidaTexto.h"
#include "logistics/maps/EntregaTeste.h"
#include "logistics/maps/RomaneioTexto.h"
#include "sales/invoicing/RomaneiosFaturamento.h"
#include "support/DesktopTeste.h"
#include "support/RespondedorDialogos.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// A stand-in for lp that keeps the job it reads and the queue it was given.
class LpRomaneio {
public:
    // Writes a small shell script into the temporary folder and makes it the print program, so a
    // queue print runs the script and no real printer is needed.
    LpRomaneio()
    {
        m_script = m_pasta.filePath(QStringLiteral("lp"));
        QFile f(m_script);
        f.open(QIODevice::WriteOnly);
        // The first command stores the arguments, the second copies standard input, which is the
        // job. Both files land next to the script because their path comes from $0.
        f.write("#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/argumentos\"\ncat > \"$(dirname \"$0\")/trabalho\"\n");
        // Closed first, so the buffered text is on disk before anything runs the script.
        f.close();
        // Without the execute permission the script could not be started as a program.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        DefinirProgramaImpressao(m_script);
    }
    // Runs before m_pasta is destroyed, so the print program does not go on naming a script that
    // has been deleted with its folder.
    ~LpRomaneio() { DefinirProgramaImpressao(QString()); }
    QByteArray trabalho() const { return LerArquivo(m_pasta.filePath(QStringLiteral("trabalho"))); }
    QByteArray argumentos() const { return LerArquivo(m_pasta.filePath(QStringLiteral("argumentos"))); }
    // The shell creates the file as soon as the script reaches cat, so even an empty job counts as
    // a call.
    bool chamado() const { return QFile::exists(m_pasta.filePath(QStringLiteral("trabalho"))); }

private:
    QTemporaryDir m_pasta;
    QString m_script;
};

class RomaneioTextoTest : public EntregaTeste {
protected:
    void SetUp() override
    {
        EntregaTeste::SetUp();
        RespondedorDialogos::instancia().limpar();
        // A file left by an earlier test would make the checks that nothing was written fail.
        QFile::remove(ArquivoRomaneio());
    }
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
        EntregaTeste::TearDown();
    }
    // One fixed name for both layouts: the second print replaces the first, so a test must read
    // the file between them.
    static QString ArquivoRomaneio() { return PastaAreaTrabalho() + QStringLiteral("/Romaneio.txt"); }
};

} // namespace

TEST_F(RomaneioTextoTest, ArquivoDosDoisLayoutsIgualAoGabaritoComDoisBlocos)
{
    // Records what the code asks the desktop to open, so no real program starts.
    DesktopTeste desktop(QStringLiteral("file"));
    struct Caso {
        bool simples;
        const char *gabarito;
        QList<QByteArray> trechos;
    };
    // The fragments repeat parts of the golden so that a failure names the figure that changed.
    // They also tie together: 150,00 in boletos and 80,50 in duplicatas make the 230,50 total.
    const Caso casos[] = {
        {true,
         "romaneio-simples.txt",
         {"Pagina: 0001", "DATA DO FATURAMENTO: 11/12/2026 09:15:00", "MOTORISTA : 035040 - TRANSPORTES RAPIDO",
          "TOTAL GERAL :                               230,50",
          "TOTAL GERAL :                             1.234,56",
          "TOTAL EM BOLETO:                            150,00",
          "TOTAL EM DUPLICATA:                          80,50",
          "TOTAL EM CHEQUE:                            634,56",
          "NUM. BOLETAS BANCARIAS :                         2",
          "NUM. DUPLICATAS :                                1",
          "NUM. NOTAS FISCAIS :                             2",
          "PESO BRUTO DA CARGA :                        26,00",
          "PESO BRUTO DA CARGA :                         9,00",
         }},
        {false,
         "romaneio-detalhado.txt",
         {"MOTORISTA : 35041 - JOAO MOTORISTA", "TRANSPORTADORA: 35040 - TRANSPORTES RAPIDO", "OBS:\r\nPed:35201-Descarregar na doca 2",
          "Ped:35202-   ", "Ped:35203-   ", QByteArray(137, '*'),
          "  | TOTAL DOS TIPO DE COBRANCA                     |",
          "  | CHEQUE:                                 634,56 |",
          "  | NUM. ENTREGAS :                              1 |",
          "  | PESO BRUTO DA CARGA :                    26,00 |",
         }},
    };
    for (const Caso &c : casos) {
        if (c.simples)
            ImprimirRomaneioSimples({carregamento}, PortaArquivo);
        else
            ImprimirRomaneioDetalhado({carregamento}, PortaArquivo);
        // Read inside the loop, before the other layout writes to the same file.
        const QByteArray texto = LerArquivo(ArquivoRomaneio());
        CompararGabarito(texto, c.gabarito);
        for (const QByteArray &t : c.trechos) EXPECT_TRUE(texto.contains(t)) << c.gabarito << ": " << t.constData();
        // two blocks (the 'GC' pass, then the 'G' pass), each paged from 0001; no printer codes
        EXPECT_EQ(texto.count("Pagina: 0001"), 2) << c.gabarito;
        EXPECT_FALSE(texto.contains("999,00")) << "the cancelled invoice counts nowhere";
        // These three bytes do appear in the queue job of the next test; the file route must leave
        // them out.
        EXPECT_FALSE(texto.contains('\x1b'));
        EXPECT_FALSE(texto.contains('\x0c'));
        EXPECT_FALSE(texto.contains('\x0e'));
    }
    // One opening for each layout printed.
    EXPECT_EQ(desktop.abertas.size(), 2);
}

TEST_F(RomaneioTextoTest, NaFilaCodigosDeConfiguracaoEFormFeedPorCarregamento)
{
    // Has to exist before the print, since its constructor installs the script.
    LpRomaneio lp;
    // The invoicing side prints through this registered function; the lambda passes the call to
    // one of the two layouts according to simples.
    DefinirImpressaoRomaneiosTexto([](const QList<int> &c, const QString &porta, bool simples) {
        simples ? ImprimirRomaneioSimples(c, porta) : ImprimirRomaneioDetalhado(c, porta);
    });
    ImprimirRomaneiosTexto({carregamento}, QStringLiteral("matricial_expedicao"), true);
    // Removed again, because the registration outlives the test.
    DefinirImpressaoRomaneiosTexto(nullptr);
    const QByteArray job = lp.trabalho();
    EXPECT_TRUE(lp.argumentos().contains("matricial_expedicao"));
    // The length 14 is given because the sequence holds a zero byte, where a plain C string would
    // end. The literal is split before "2" so that the digit is not read as part of \x1b.
    EXPECT_TRUE(job.startsWith(QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "2\x1bO\x1b+B", 14)));
    EXPECT_EQ(job.count('\x0c'), 2) << "one form feed closing each of the two blocks";
    EXPECT_TRUE(job.endsWith("\x0c"));
    // Split for the same reason: C and A are hexadecimal digits and would join the \x0e escape.
    EXPECT_TRUE(job.contains("\x0e" "CARREGAMENTO : "));
}

// The generated series adds 70 charge types, 35800 to 35869, each with one instalment of 1 on
// invoice 1001. That is more than one page can hold in either layout.
TEST_F(RomaneioTextoTest, PaginasDeLinhasContadasRepetemOsCabecalhos)
{
    // many charge types push the summary past the page limit: a new page with both headers,
    // the page number raised, the counted lines never beyond the limit
    ExecutarVarios(QStringLiteral("insert into tc (tccod, tcdes, tctdoc) select g, 'TIPO ' || g, 'OU' from generate_series(35800, 35869) g;"
                                  "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgtccod)"
                                  "  select 35001, (select cprcod from cpr where cprdocnum = 1001), 100 + g - 35800, date '2027-03-01', 1, g"
                                  "  from generate_series(35800, 35869) g"));
    for (const bool detalhado : {false, true}) {
        // Reading the data and writing the text are separate calls, so the page rule is checked in
        // memory, with neither file nor queue.
        const TDadosRomaneioTexto d = LerDadosRomaneioTexto(detalhado, Empresa1, {carregamento});
        TSaidaMemoria saida(true);
        EscreverRomaneioTexto(d, saida);
        // Three pages each closed by a form feed split into four pieces, the last one empty.
        const QList<QByteArray> paginas = saida.dados().split('\x0c');
        // pass 1 spans two pages, pass 2 one; the job ends with a form feed
        ASSERT_EQ(paginas.size(), 4) << detalhado;
        EXPECT_TRUE(paginas[1].contains("Pagina: 0002"));
        EXPECT_TRUE(paginas[1].contains("CARREGAMENTO : "));
        // The page number starts again with the second pass and does not go on to 0003.
        EXPECT_TRUE(paginas[2].contains("Pagina: 0001"));
        const int limite = detalhado ? 61 : 55;
        // Each line ends in CR LF, so counting the pairs counts the lines: 61 in the detailed
        // layout, 55 in the simple one.
        EXPECT_EQ(paginas[0].count("\r\n"), limite) << "the first page is filled up to the limit";
    }
}

TEST_F(RomaneioTextoTest, NadaASerImpressoNaoEscreveNada)
{
    DesktopTeste desktop(QStringLiteral("file"));
    LpRomaneio lp;
    // Its status is 'FT' but it has no orders, so the selection finds nothing to print.
    const int vazio = InserirCarregamento(Empresa1, QStringLiteral("FT"));
    // The same refusal must hold on both routes, the file and the queue.
    for (const QString &porta : {PortaArquivo, QStringLiteral("matricial_expedicao")}) {
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        ImprimirRomaneioDetalhado({vazio}, porta);
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Não existe nada a ser impresso.")));
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        // An empty list of loadings ends in the same message as a loading without content.
        ImprimirRomaneioSimples({}, porta);
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Não existe nada a ser impresso.")));
    }
    EXPECT_FALSE(QFile::exists(ArquivoRomaneio()));
    // Checked through the job file, so not even an empty job may reach the queue.
    EXPECT_FALSE(lp.chamado());
    EXPECT_TRUE(desktop.abertas.isEmpty());
    // another company's loading: nothing either
    EmpresaAtual = Empresa2;
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // The same loading prints in the tests above; here just the current company differs.
    ImprimirRomaneioSimples({carregamento}, PortaArquivo);
    EXPECT_FALSE(QFile::exists(ArquivoRomaneio()));
}
