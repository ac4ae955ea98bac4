// An invoice whose operation prints in two layouts (its own layout 2 and the further layout 13
// of eolimp): every first print prints it under 2 then 13, one "IM" row per layout, whether
// the dispatcher is called directly, by the invoice print window or by the counter sale; a
// reprint prints both again with its reason; a station that lost the invoice to another
// prints it under neither; the series-G rule decides before the printer question.
#include "framework/business/HistoricoNF.h"
#include "framework/db/Consulta.h"
#include "framework/db/FiltroSQL.h"
#include "framework/output/FormImpressoras.h"
#include "framework/session/Sessao.h"
#include "printing/invoice-layouts/ImpressoesNotaBalcao.h"
#include "printing/invoice-layouts/NotasFiscaisTexto.h"
#include "sales/invoicing/FormImprNF.h"
#include "sales/invoicing/ImpressaoNotasTexto.h"
#include "support/BancoTeste.h"
#include "support/DesktopTeste.h"
#include "support/RespondedorDialogos.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

struct TImpressaoGravadaVL {
    int layout;
    int nota;
    QString impressora;
};

class NotasVariosLayoutsTest : public TesteComBanco {
protected:
    static constexpr int EmpresaVL = 36601;

    void SetUp() override
    {
        TesteComBanco::SetUp();
        EmpresaAtual = EmpresaVL;
        ParceiroUsuarioLogado = 36610;
        UsuarioLogado = QStringLiteral("zorvane");
        for (const char *sql :
             {"insert into par (parcod, pardes, parfan, parcnpjcpf, parierg) values (36601, 'EMPRESA VARIOS LAYOUTS', '', '', ''),"
              " (36610, 'USUARIO VL', '', '', ''), (36620, 'CLIENTE VL', '', '', '') on conflict do nothing",
              "insert into emp (empparcod) values (36601) on conflict do nothing",
              "insert into conf (confempparcod) values (36601) on conflict do nothing",
              "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat, opnfsta) values (36630, 'VENDA DOIS LAYOUTS', 'VE', 'S', 'GC')"
              " on conflict do nothing",
              "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (36601, 36630, 2) on conflict do nothing",
              "insert into eolimp (eolimpempparcod, eolimpopnfcod, eolimplaycod) values (36601, 36630, 13) on conflict do nothing",
              "insert into lay (laycod, laydes) values (2, 'PEDIDO DE CONTROLE'), (13, 'NOTA FISCAL 13') on conflict do nothing",
              "insert into el (elempparcod, ellaycod, elimp, elserie) values (36601, 2, 'fila_vl2', '1'), (36601, 13, 'fila_vl13', '1')"
              " on conflict (elempparcod, ellaycod) do update set elimp = excluded.elimp, elserie = excluded.elserie",
              "update conf set conf_imprimenotag = 'S', conf_balcao_nf_escolhe_impr = 'N' where confempparcod = 36601"})
            ExecutarComando(QString::fromUtf8(sql));
        RegistrarLayoutsNotaFiscal();
        // layouts 2 and 13 record what they are given
        for (int layout : {2, 13})
            RegistrarNotaFiscalTexto(layout, [this](int codigo, const QList<int> &notas, const QString &impressora) {
                for (int n : notas) gravadas << TImpressaoGravadaVL{codigo, n, impressora};
                if (aoImprimir) aoImprimir(codigo, notas);
                return true;
            });
        RespondedorDialogos::instancia().limpar();
    }
    void TearDown() override
    {
        RegistrarLayoutsNotaFiscal();   // the real layouts 2 and 13 again
        ExecutarComando(QStringLiteral("update conf set conf_imprimenotag = 'S' where confempparcod = 36601"));
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
    }
    static int NotaVL(int numero)
    {
        return ValorInteiro(SelecionarValor(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfvl)"
                                                           " values (36601, 36620, :0, '1', 'FT', 36630, current_date, 10) returning nfcod"),
                                            numero));
    }
    static int Despachar(int numero, const QString &impressora, const QString &observacao = QString(), const QString &impressas = QStringLiteral("N"),
                          int interativo = 1)
    {
        return ImprimirNotasFiscaisTexto(QString::number(EmpresaVL), {}, {}, TFiltroSQL{QStringLiteral("nfnum = :0"), {numero}}, {}, QStringLiteral("S"),
                                         impressora, observacao, impressas, QString(), interativo, 0);
    }
    static int LinhasIMVL(int numero, const QString &obs = QString())
    {
        return Contar(QStringLiteral("select count(*) from nfs where nfsnfempparcod = 36601 and nfsnfnum = :0 and nfsnfsta = 'IM' and coalesce(nfsobs, '') = coalesce(cast(:1 as text), '')"),
                      QVariantList{numero, obs});
    }
    static QString StatusVL(int numero)
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfempparcod = 36601 and nfnum = :0"), numero)).trimmed();
    }
    // "layout:nota" of what was printed, in order
    QStringList impressas() const
    {
        QStringList r;
        for (const auto &g : gravadas) r << QStringLiteral("%1:%2").arg(g.layout).arg(g.nota);
        return r;
    }
    static void EscolherArquivoVL(QWidget *d)
    {
        auto *f = qobject_cast<TFormImpressoras *>(d);
        ASSERT_NE(f, nullptr);
        f->CheckArq->setChecked(true);
        QTest::mouseClick(f->BotaoOK, Qt::LeftButton);
    }
    static void CancelarEscolhaVL(QWidget *d)
    {
        auto *f = qobject_cast<TFormImpressoras *>(d);
        ASSERT_NE(f, nullptr);
        QTest::mouseClick(f->BotaoCancelar, Qt::LeftButton);
    }
    // The invoice print window, as the user prints (or reprints with a reason) one number: the
    // number typed, the button clicked, each form's printer chosen as the desktop file.
    static void PelaJanelaVL(int numero, const QString &motivo = QString())
    {
        auto &r = RespondedorDialogos::instancia();
        auto *w = new TFormImprNF;
        w->DefinirModo(motivo.isEmpty() ? u'I' : u'R');
        w->show();
        QTest::mouseClick(w->EditNum, Qt::LeftButton);
        QTest::keyClicks(w->EditNum, QString::number(numero));
        QTest::mouseClick(w->EditSerie, Qt::LeftButton);
        QTest::keyClicks(w->EditSerie, QStringLiteral("1"));
        if (!motivo.isEmpty()) {
            QTest::mouseClick(w->Memo1->viewport(), Qt::LeftButton);
            QTest::keyClicks(w->Memo1, motivo);
        }
        for (int i = 0; i < 2; ++i) {   // each form: its printer, then its count
            r.responderCom(&EscolherArquivoVL);
            r.responder(QStringLiteral("OK"));
        }
        QTest::mouseClick(w->BotaoImprimir, Qt::LeftButton);
        w->close();
    }

    QList<TImpressaoGravadaVL> gravadas;
    std::function<void(int, const QList<int> &)> aoImprimir;
};

// The three callers' first print, a reprint with a reason, then a first print again.
TEST_F(NotasVariosLayoutsTest, PrimeiraImpressaoEmCadaLayout)
{
    DesktopTeste desktop(QStringLiteral("file"));
    enum class Caminho { Despachante, Janela, Balcao };
    const struct {
        const char *nome;
        Caminho caminho;
        int numero;
    } casos[] = {{"despachante", Caminho::Despachante, 36701}, {"janela", Caminho::Janela, 36702}, {"balcao", Caminho::Balcao, 36703}};
    auto &r = RespondedorDialogos::instancia();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const int nota = NotaVL(c.numero);
        gravadas.clear();
        r.limpar();
        switch (c.caminho) {
        case Caminho::Despachante:
            // the printer given and the interactive flag: the second layout asks first
            r.responder(QStringLiteral("OK"));
            r.responderCom(&EscolherArquivoVL);
            r.responder(QStringLiteral("OK"));
            EXPECT_EQ(Despachar(c.numero, MarcadorArquivoNF), 2);
            break;
        case Caminho::Janela:
            PelaJanelaVL(c.numero);
            break;
        case Caminho::Balcao:
            EXPECT_EQ(ImprimirNFBalcao(EmpresaVL, nota, [] { return QString(); }), 2);
            break;
        }
        EXPECT_EQ(impressas(), (QStringList{QStringLiteral("2:%1").arg(nota), QStringLiteral("13:%1").arg(nota)}));
        if (c.caminho == Caminho::Balcao) {
            // each layout on its own printer
            ASSERT_EQ(gravadas.size(), 2);
            EXPECT_EQ(gravadas[0].impressora, QStringLiteral("fila_vl2"));
            EXPECT_EQ(gravadas[1].impressora, QStringLiteral("fila_vl13"));
        }
        EXPECT_EQ(LinhasIMVL(c.numero), 2);
        EXPECT_EQ(StatusVL(c.numero), QStringLiteral("IM"));
        EXPECT_FALSE(r.textos().join(u'|').contains(QStringLiteral("Não existe nada a ser impresso."))) << r.textos().join(u'|').toStdString();
        EXPECT_EQ(r.naoEsperados(), 0) << r.textos().join(u'|').toStdString();
        EXPECT_EQ(r.pendentes(), 0);

        // a reprint with its reason: both layouts again, the status kept, two rows with the reason
        gravadas.clear();
        r.limpar();
        if (c.caminho == Caminho::Janela) {
            PelaJanelaVL(c.numero, QStringLiteral("PAPEL ATOLADO"));
        } else {
            r.responder(QStringLiteral("OK"));
            r.responderCom(&EscolherArquivoVL);
            r.responder(QStringLiteral("OK"));
            EXPECT_EQ(Despachar(c.numero, MarcadorArquivoNF, QStringLiteral("PAPEL ATOLADO"), QStringLiteral("S")), 2);
        }
        EXPECT_EQ(impressas(), (QStringList{QStringLiteral("2:%1").arg(nota), QStringLiteral("13:%1").arg(nota)}));
        EXPECT_EQ(LinhasIMVL(c.numero, QStringLiteral("PAPEL ATOLADO")), 2);
        EXPECT_EQ(LinhasIMVL(c.numero), 2);
        EXPECT_EQ(StatusVL(c.numero), QStringLiteral("IM"));
        EXPECT_EQ(r.naoEsperados(), 0) << r.textos().join(u'|').toStdString();

        // a first print afterwards finds nothing
        gravadas.clear();
        r.limpar();
        r.responder(QStringLiteral("OK"));
        EXPECT_EQ(Despachar(c.numero, MarcadorArquivoNF), 0);
        EXPECT_TRUE(gravadas.isEmpty());
        EXPECT_TRUE(r.ultimoTexto().trimmed().endsWith(QStringLiteral("Não existe nada a ser impresso."))) << r.ultimoTexto().toStdString();
        EXPECT_EQ(LinhasIMVL(c.numero) + LinhasIMVL(c.numero, QStringLiteral("PAPEL ATOLADO")), 4);
    }
}

// Two stations first-printing the invoice. Another station holds it (printed under its first
// layout, locked until its second is out): this one waits and prints it under neither. This
// station holding it across its output: the other waits, finds it printed and takes nothing,
// while this one prints it under both. Each layout prints it once; two "IM" rows in all.
TEST_F(NotasVariosLayoutsTest, DuasEstacoesCadaLayoutUmaVez)
{
    DesktopTeste desktop(QStringLiteral("file"));
    const std::atomic<int> pidEu{ValorInteiro(SelecionarValor(QStringLiteral("select pg_backend_pid()")))};
    auto &r = RespondedorDialogos::instancia();

    // the other station first
    {
        const int nota = NotaVL(36711);
        std::atomic<bool> reservou{false}, bloqueado{false};
        std::thread t([&] {
            auto a = BancoTeste::novaConexao(QStringLiteral("estacao_vl_a"));
            a->iniciarTransacao();
            TConsulta trava(QStringLiteral("select nfcod from nf where nfcod = :0 for update"), a.get());
            trava.definirParametros({nota});
            trava.abrir();
            // each layout printed: the open history row closed, an "IM" row opened
            const auto imprimiuLayout = [&] {
                TConsulta fecha(QStringLiteral("update nfs set nfsdhf = localtimestamp where nfsnfempparcod = 36601 and nfsnfnum = 36711 and nfsdhf is null"),
                                a.get());
                fecha.executar();
                TConsulta h(QStringLiteral("insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsparcod) "
                                           "values (36601, 36620, 36711, '1', 'IM', localtimestamp, 36610)"),
                            a.get());
                h.executar();
            };
            TConsulta marca(QStringLiteral("update nf set nfsta = 'IM' where nfcod = :0"), a.get());
            marca.definirParametros({nota});
            marca.executar();
            imprimiuLayout();   // its layout 2
            reservou = true;
            bloqueado = BancoTeste::aguardarBloqueio(pidEu);
            imprimiuLayout();   // its layout 13
            a->confirmarTransacao();
        });
        while (!reservou) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        gravadas.clear();
        r.limpar();
        r.responder(QStringLiteral("OK"));
        const int n = Despachar(36711, QString());
        t.join();
        EXPECT_TRUE(bloqueado);
        EXPECT_EQ(n, 0);
        EXPECT_TRUE(gravadas.isEmpty()) << impressas().join(u',').toStdString();
        EXPECT_TRUE(r.ultimoTexto().trimmed().endsWith(QStringLiteral("Não existe nada a ser impresso."))) << r.ultimoTexto().toStdString();
        EXPECT_EQ(LinhasIMVL(36711), 2);
    }

    // this station first, holding the invoice across its layout 2's output
    {
        const int nota = NotaVL(36712);
        std::atomic<int> pidOutra{0};
        std::atomic<bool> outraLivre{true}, outraBloqueada{false};
        std::thread outra;
        aoImprimir = [&](int layout, const QList<int> &) {
            if (layout != 2) return;
            outra = std::thread([&] {
                auto b = BancoTeste::novaConexao(QStringLiteral("estacao_vl_b"));
                pidOutra = ValorInteiro(SelecionarValorEm(b.get(), QStringLiteral("select pg_backend_pid()")));
                b->iniciarTransacao();
                // the other station's claim: the lock, then the recheck of an unprinted invoice
                TConsulta trava(QStringLiteral("select nfcod from nf where nfcod = :0 for update"), b.get());
                trava.definirParametros({nota});
                trava.abrir();
                outraLivre = ValorInteiro(SelecionarValorEm(b.get(),
                                                            QStringLiteral("select count(*) from nf where nfcod = :0 and nfsta <> 'IM' and not exists "
                                                                           "(select 1 from nfs where nfsnfempparcod = nfempparcod and nfsnfnum = nfnum "
                                                                           "and nfsnfserie = nfserie and nfsnfparcod = nfparcod and nfsnfsta = 'IM')"),
                                                            nota)) > 0;
                b->confirmarTransacao();
            });
            outraBloqueada = BancoTeste::aguardarBloqueio(pidOutra);
        };
        gravadas.clear();
        r.limpar();
        EXPECT_EQ(Despachar(36712, QString(), QString(), QStringLiteral("N"), 0), 2);
        if (outra.joinable()) outra.join();
        aoImprimir = nullptr;
        EXPECT_TRUE(outraBloqueada) << "the other station waited for this one's output";
        EXPECT_FALSE(outraLivre) << "and then found it printed";
        EXPECT_EQ(impressas(), (QStringList{QStringLiteral("2:%1").arg(nota), QStringLiteral("13:%1").arg(nota)}));
        EXPECT_EQ(LinhasIMVL(36712), 2);
    }
}

// The series-G rule on, "<Arquivo>" and the interactive flag: the second layout of series G
// goes to the file without a question; of another series it asks; "Escolhe" asks for both; a
// cancelled question skips only its own layout.
TEST_F(NotasVariosLayoutsTest, ImpressoraComRegraDaSerieG)
{
    DesktopTeste desktop(QStringLiteral("file"));
    ExecutarComando(QStringLiteral("update conf set conf_imprimenotag = 'N' where confempparcod = 36601"));
    enum Resposta { Arquivo, Cancela };
    const struct {
        const char *nome;
        const char *serie13;
        const char *impressora;
        QList<Resposta> perguntas;   // the chooser's answers, in order
        QStringList layouts;         // printed, in order
    } casos[] = {
        {"serie G sem pergunta", "G", "<Arquivo>", {}, {"2", "13"}},
        {"serie g minuscula", "g", "<Arquivo>", {}, {"2", "13"}},
        {"outra serie pergunta", "1", "<Arquivo>", {Arquivo}, {"2", "13"}},
        {"Escolhe pergunta as duas", "G", "Escolhe", {Arquivo, Arquivo}, {"2", "13"}},
        {"cancelada so a sua", "1", "Escolhe", {Cancela, Arquivo}, {"13"}},
    };
    int numero = 36720;
    auto &r = RespondedorDialogos::instancia();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        ExecutarComando(QStringLiteral("update el set elserie = :0 where elempparcod = 36601 and ellaycod = 13"), QString::fromLatin1(c.serie13));
        const int nota = NotaVL(++numero);
        gravadas.clear();
        r.limpar();
        const bool escolhe = QLatin1String(c.impressora) == QLatin1String("Escolhe");
        // layout 2: the chooser under "Escolhe", then its count
        int pergunta = 0;
        const auto responderPergunta = [&] {
            r.responderCom(c.perguntas.value(pergunta++) == Arquivo ? &EscolherArquivoVL : &CancelarEscolhaVL);
        };
        if (escolhe) responderPergunta();
        if (c.layouts.contains(QStringLiteral("2"))) r.responder(QStringLiteral("OK"));
        if (pergunta < c.perguntas.size()) responderPergunta();
        r.responder(QStringLiteral("OK"));   // layout 13's count
        Despachar(numero, QString::fromLatin1(c.impressora));
        QStringList layouts;
        for (const auto &g : gravadas) {
            layouts << QString::number(g.layout);
            EXPECT_EQ(g.nota, nota);
            EXPECT_EQ(g.impressora, MarcadorArquivoNF);
        }
        EXPECT_EQ(layouts, c.layouts);
        const QString textos = r.textos().join(u'|');
        EXPECT_EQ(textos.count(QStringLiteral("Prepare a impressora com o Layout : ")), int(c.perguntas.size())) << textos.toStdString();
        if (!c.perguntas.isEmpty()) {
            EXPECT_TRUE(textos.contains(QStringLiteral("Prepare a impressora com o Layout : 13"))) << textos.toStdString();
        }
        EXPECT_EQ(r.naoEsperados(), 0) << textos.toStdString();
        EXPECT_EQ(r.pendentes(), 0) << textos.toStdString();
        EXPECT_EQ(LinhasIMVL(numero), int(c.layouts.size()));
    }
}

} // namespace
