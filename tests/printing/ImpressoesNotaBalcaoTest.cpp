// The counter sale's prints after the invoicing: the invoice in its text layout to the
// company's printer (or the one chosen), marked printed once; the bank slips of this sale's
// invoice only when it has no loading; the draft in the company's draft layout. A stub
// print command stands for the queue and keeps what it was sent.
#include "sales/invoicing/FaturamentoTeste.h"

#include "finance/cash/ImpressaoCobranca.h"
#include "framework/core/Excecao.h"
#include "framework/output/ImpressaoTexto.h"
#include "printing/invoice-layouts/ImpressoesNotaBalcao.h"
#include "printing/invoice-layouts/NotasFiscaisTexto.h"
#include "printing/RascunhoNFDados.h"
#include "support/LerArquivo.h"
#include "support/RespondedorDialogos.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

class ImpressoesNotaBalcaoTest : public BaseFaturamento {
protected:
    void SetUp() override
    {
        BaseFaturamento::SetUp();
        // the sale operation's series on layout 2: its invoices print their control copy
        ExecutarComando(QStringLiteral("insert into lay (laycod, laydes) values (2, 'PEDIDO DE CONTROLE') on conflict do nothing"));
        ExecutarComando(QStringLiteral("update el set ellaycod = 2 where elempparcod = 900 and ellaycod = 9001"));
        ExecutarComando(QStringLiteral("update eol set eollaycod = 2 where eolempparcod = 900 and eolopnfcod = 9001"));
        ASSERT_TRUE(fila.isValid());
        saida = fila.filePath(QStringLiteral("fila.bin"));
        const QString lp = fila.filePath(QStringLiteral("lp"));
        QFile script(lp);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\ncat >> '%1'\n").arg(saida).toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        anterior = ProgramaImpressao();
        DefinirProgramaImpressao(lp);
        RegistrarLayoutsNotaFiscal();
    }
    void TearDown() override
    {
        DefinirProgramaImpressao(anterior);
        BaseFaturamento::TearDown();
    }
    int faturar(int pedido, int cobranca)
    {
        CriarPedido(pedido, 901, Empresa, cobranca);
        TServicoFaturamento s;
        s.programaNFe = programaNFe();
        const TResultadoFaturamento r = s.FaturarPedidos({pedido}, Dados());
        EXPECT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
        return r.notas.isEmpty() ? 0 : r.notas.front();
    }
    QByteArray enviado()
    {
        const QByteArray b = QFile::exists(saida) ? LerArquivo(saida) : QByteArray();
        QFile::remove(saida);
        return b;
    }
    static QByteArray SemHora(QByteArray t)
    {
        return QString::fromLatin1(t).replace(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d:\\d\\d")), QStringLiteral("hh:mm:ss")).toLatin1();
    }
    static QString status(int nota) { return ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), nota)).trimmed(); }

    QTemporaryDir fila;
    QString saida, anterior;
};

TEST_F(ImpressoesNotaBalcaoTest, NotaDoBalcaoNaImpressoraDaEmpresaUmaVez)
{
    const int nota = faturar(91101, Carteira);
    ASSERT_GT(nota, 0);
    int escolhas = 0;
    const auto ninguem = [&] { ++escolhas; return QString(); };
    // the company asks for the printer each time (the dispatcher's chooser for the layout) and
    // the user cancels: nothing printed, nothing more said
    ExecutarComando(QStringLiteral("update conf set conf_balcao_nf_escolhe_impr = 'S' where confempparcod = 900"));
    ExecutarComando(QStringLiteral("insert into esi (esiempparcod, esiserv, esilay, esiimp) values (900, 'NF', 0, 'matricial') on conflict do nothing"));
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responder(QStringLiteral("Cancelar"));
    EXPECT_EQ(ImprimirNFBalcao(Empresa, nota, ninguem), 0);
    ASSERT_EQ(r.textos().size(), 1);
    EXPECT_TRUE(r.textos().front().trimmed().endsWith(QStringLiteral("Prepare a impressora com o Layout : 2"))) << r.textos().front().toStdString();
    EXPECT_EQ(escolhas, 0);
    EXPECT_TRUE(enviado().isEmpty());
    EXPECT_NE(status(nota), QStringLiteral("IM"));

    // its service printer: the control copy of layout 2 goes out, the invoice is marked printed
    ExecutarComando(QStringLiteral("update conf set conf_balcao_nf_escolhe_impr = 'N' where confempparcod = 900"));
    EXPECT_EQ(ImprimirNFBalcao(Empresa, nota, ninguem), 1);
    EXPECT_EQ(escolhas, 0);
    const QByteArray copia = enviado();
    EXPECT_TRUE(copia.startsWith(QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "0", 9))) << copia.toStdString();
    EXPECT_TRUE(copia.contains(QStringLiteral("CONTROLE: %1").arg(ValorInteiro(SelecionarValor(QStringLiteral("select nfnum from nf where nfcod = :0"), nota)), 6, 10,
                                                                 QLatin1Char('0')).toLatin1()));
    EXPECT_EQ(copia.count('\x0c'), 1);
    EXPECT_EQ(status(nota), QStringLiteral("IM"));
    // printed already: not again
    EXPECT_EQ(ImprimirNFBalcao(Empresa, nota, ninguem), 0);
    EXPECT_TRUE(enviado().isEmpty());
}

TEST_F(ImpressoesNotaBalcaoTest, BoletosSoDaNotaDaVendaSemCarregamento)
{
    const int nota = faturar(91102, BoletoBanco);
    const int outra = faturar(91103, BoletoBanco);   // another invoice of the company without a loading
    ASSERT_GT(nota, 0);
    ASSERT_GT(outra, 0);
    const int parcelas = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod "
                                                                     "and cprempparcod = cprpgcprempparcod where cprnfcod = :0"),
                                                      nota));
    ASSERT_GT(parcelas, 0);
    QStringList avisos;
    const auto avisar = [&](const QString &m) { avisos << m; };
    // Banco do Brasil without its configuration: said, nothing printed
    ExecutarComando(QStringLiteral("delete from boleto where bolcodban = 1"));
    auto &resp = RespondedorDialogos::instancia();
    resp.limpar();
    resp.responder(QStringLiteral("OK"));
    EXPECT_EQ(ImprimirBoletosCarregamento(Empresa, 0, QStringLiteral("matricial"), avisar, nota, {}), 0);
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("É necessário configurar o Layout Banco do Brasil."))) << resp.ultimoTexto().toStdString();
    EXPECT_TRUE(enviado().isEmpty());
    EXPECT_TRUE(avisos.isEmpty()) << "no prompt for a bank that prints nothing";
    ExecutarComando(QStringLiteral("insert into boleto (boldes, bolcodban, bolmulta, boljuros, boldiasprot) values ('BB', 1, 2, 6, 5)"));
    EXPECT_EQ(ImprimirBoletosCarregamento(Empresa, 0, QStringLiteral("matricial"), avisar, nota, {}), parcelas);
    EXPECT_EQ(avisos.size(), 1);
    const QByteArray b = enviado();
    EXPECT_TRUE(b.startsWith(PreparacaoBoletos()));
    EXPECT_EQ(b.count('\f'), parcelas) << b.toStdString();
    // no invoice and no loading: nothing selected, nothing asked
    EXPECT_EQ(ImprimirBoletosCarregamento(Empresa, 0, QStringLiteral("matricial"), avisar, 0, {}), 0);
    EXPECT_TRUE(enviado().isEmpty());
    // an invoice without slips: told when prompting, silent otherwise
    const int carteira = faturar(91104, Carteira);
    EXPECT_EQ(MensagemRecusa([&] { ImprimirBoletosCarregamento(Empresa, 0, QStringLiteral("matricial"), avisar, carteira, {}); }),
              QStringLiteral("Não existem parcelas a serem impressas!"));
    EXPECT_EQ(ImprimirBoletosCarregamento(Empresa, 0, QStringLiteral("matricial"), nullptr, carteira, {}), 0);
    EXPECT_TRUE(enviado().isEmpty());
}

TEST_F(ImpressoesNotaBalcaoTest, RascunhoNaFamiliaDaEmpresa)
{
    const int nota = faturar(91105, Carteira);
    ASSERT_GT(nota, 0);
    const QString antes = status(nota);
    TLeitorRascunhoNF leitor;
    const QList<TNotaRascunho> notas = leitor.ler(TSelecaoRascunhoNF::Notas(Empresa, {nota}));
    ASSERT_EQ(notas.size(), 1);
    struct Caso {
        int familia;
        const TPlanoRascunho *plano;  // none: nothing printed
    };
    for (const Caso c : {Caso{2, &PlanoRascunhoEspecial1()}, Caso{1, &PlanoRascunhoLay0001()}, Caso{8, nullptr}}) {
        ExecutarComando(QStringLiteral("update conf set conflayrascunho = :0 where confempparcod = 900"), {c.familia});
        RespondedorDialogos::instancia().limpar();
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        EXPECT_EQ(ImprimirRascunhoNF(Empresa, {nota}, QStringLiteral("matricial")), c.plano ? 1 : 0) << c.familia;
        // a value outside 1 to 7 warns and prints nothing
        EXPECT_EQ(RespondedorDialogos::instancia().textos().join(u'|').trimmed().endsWith(QStringLiteral("Layout: 8 não configurado no sistema.")),
                  c.plano == nullptr) << c.familia;
        const QByteArray b = enviado();
        EXPECT_EQ(b.isEmpty(), c.plano == nullptr) << c.familia;
        if (c.plano) {
            // the printer's bytes of the family's layout: its set-up, the draft, a final feed
            EXPECT_EQ(SemHora(b), SemHora(TextoRascunhosNF(*c.plano, notas, TCopiaRascunho::Normal, true, QStringLiteral("00:00:00")))) << c.familia;
            EXPECT_TRUE(b.endsWith('\x0c')) << c.familia;
        }
    }
    EXPECT_EQ(status(nota), antes);
}

} // namespace
