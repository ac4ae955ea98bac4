// The dot-matrix printer object: set-up codes, double width, page breaks, on a printer queue
// and in the desktop file.
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/SaidaTexto.h"
#include "printing/ImpressaoMatricial.h"
#include "framework/db/AcessoServidor.h"
#include "support/DesktopTeste.h"
#include "support/LerArquivo.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Given in hex because the sequence holds a zero byte, at which a plain C string literal would
// end.
const QByteArray kConfiguracao = QByteArray::fromHex("1b78001b4d1b0f1b321b4f1b2b42");

struct TCasoMatricial {
    const char *caso;
    bool impressora;
    QByteArray inicio;      // what Iniciar writes
    QByteArray expandido;   // Expandido("ABC")
    QByteArray quebra;      // what CabeNaPagina(62) writes after Iniciar
};

TEST(ImpressaoMatricialTest, ConfiguracaoExpandidoEQuebraNaFilaENoArquivo)
{
    // The literal is split after \x0e because A, B and C are hex digits too, and the compiler
    // would read them as part of the escape.
    const TCasoMatricial casos[] = {
        {"fila", true, kConfiguracao, QByteArray("\x0e" "ABC\x14"), QByteArray("\x0c")},
        {"arquivo", false, QByteArray(), QByteArray("ABC"), QByteArray()},
    };
    for (const TCasoMatricial &c : casos) {
        auto saida = std::make_unique<TSaidaMemoria>(c.impressora);
        // The raw pointer is taken before the move and stays valid while im owns the output. It is
        // still read after Finalizar, which must therefore close the output without destroying it.
        TSaidaMemoria *memoria = saida.get();
        TImpressaoMatricial im(std::move(saida));
        int novasPaginas = 0;
        im.AoNovaPagina = [&] { ++novasPaginas; };
        EXPECT_EQ(im.LinhasPorPagina, 62);
        im.Iniciar();
        EXPECT_EQ(memoria->dados(), c.inicio) << c.caso;
        EXPECT_EQ(CodificarCP1252(im.Expandido(QStringLiteral("ABC"))), c.expandido) << c.caso;
        EXPECT_EQ(memoria->dados(), c.inicio) << c.caso << ": Expandido writes nothing";
        EXPECT_EQ(im.Pagina, 1);
        EXPECT_EQ(im.Linha, 1);
        // Linha is 1 on a fresh page of 62 lines: 1 + 61 = 62 still fits, while 1 + 62 = 63 does
        // not. The refusing call has already started the new page when it returns false, so the
        // caller must not break it again.
        EXPECT_TRUE(im.CabeNaPagina(61)) << c.caso;
        EXPECT_EQ(memoria->dados(), c.inicio) << c.caso;
        EXPECT_FALSE(im.CabeNaPagina(62)) << c.caso;
        EXPECT_EQ(memoria->dados(), c.inicio + c.quebra) << c.caso << ": one form feed on a printer, none in the file";
        EXPECT_EQ(im.Pagina, 2);
        EXPECT_EQ(im.Linha, 1);
        EXPECT_EQ(novasPaginas, 1);
        // The accented letters must leave as single CP1252 bytes, e7 and e3, with CR LF closing
        // the line on both routes.
        im.ImprimirLinha(QStringLiteral("Ação"));
        EXPECT_EQ(im.Linha, 2);
        EXPECT_TRUE(memoria->dados().endsWith(QByteArray("A\xe7\xe3o\r\n"))) << c.caso;
        im.Finalizar();
        EXPECT_TRUE(memoria->fechada());
    }
}

TEST(ImpressaoMatricialTest, LinhasDeUmaPaginaESemSaidaAberta)
{
    // The constructor only takes the names; until Iniciar opens the output, a line has nowhere to
    // go and is refused.
    TImpressaoMatricial semSaida(QStringLiteral("epson"), QStringLiteral("MapPedido.txt"));
    EXPECT_ANY_THROW(semSaida.ImprimirLinha(QStringLiteral("antes de iniciar")));
    TImpressaoMatricial im(std::make_unique<TSaidaMemoria>(true));
    im.Iniciar();
    int escritas = 0;
    // one line asked before each line: 61 lines a page, the 62nd request breaks it
    while (im.CabeNaPagina(1)) {
        im.ImprimirLinha(QStringLiteral("x"));
        ++escritas;
    }
    // After 61 lines Linha is 62, and 62 + 1 = 63 passes the page length.
    EXPECT_EQ(escritas, 61);
    EXPECT_EQ(im.Pagina, 2);
    im.Finalizar();
    EXPECT_ANY_THROW(im.ImprimirLinha(QStringLiteral("depois de finalizar")));
}

// A queue job goes to the spooler whole at Finalizar, beginning with the set-up codes; the
// file route writes the desktop file without any control byte.
TEST(ImpressaoMatricialTest, FilaDoSpoolerEArquivoDaAreaDeTrabalho)
{
    QTemporaryDir pasta;
    const QString lp = pasta.filePath(QStringLiteral("lp"));
    QFile script(lp);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\ncat > \"$(dirname \"$0\")/trabalho\"\n");
    // The script must be closed before it runs, so that its text is on disk and no writer holds
    // it.
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    DefinirProgramaImpressao(lp);
    {
        TImpressaoMatricial im(QStringLiteral("epson_deposito"), QStringLiteral("MapPedido.txt"));
        im.Iniciar();
        im.ImprimirLinha(im.Expandido(QStringLiteral("ABC")));
        im.NovaPagina();
        im.Finalizar();
    }
    DefinirProgramaImpressao(QString());
    EXPECT_EQ(LerArquivo(pasta.filePath(QStringLiteral("trabalho"))), kConfiguracao + QByteArray("\x0e" "ABC\x14\r\n\x0c"));

    DesktopTeste desktop(QStringLiteral("file"));
    TImpressaoMatricial arquivo(PortaArquivo, QStringLiteral("MapPedido.txt"));
    arquivo.Iniciar();
    arquivo.ImprimirLinha(arquivo.Expandido(QStringLiteral("ABC")));
    // The page break leaves no byte in the file, so DEF follows directly after the line end of
    // ABC.
    arquivo.NovaPagina();
    arquivo.ImprimirLinha(QStringLiteral("DEF"));
    arquivo.Finalizar();
    EXPECT_EQ(LerArquivo(PastaAreaTrabalho() + QStringLiteral("/MapPedido.txt")), QByteArray("ABC\r\nDEF\r\n"));
    QFile::remove(PastaAreaTrabalho() + QStringLiteral("/MapPedido.txt"));
}

} // namespace
