#include "EfetivacaoTeste.h"

#include "finance/titles/model/ServicoEfetivacao.h"
#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"

#include <atomic>
#include <thread>

using namespace efetivacao_teste;

namespace {

class CorridaEfetivacaoTest : public BaseEfetivacao {};

TEST_F(CorridaEfetivacaoTest, DuasEstacoesNaMesmaParcelaSoUmaEfetiva)
{
    const QList<int> titulos = CriarNota(5801, {1});

    // station B settles and has not committed yet
    auto b = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
    Conjunto pb = Parcelas(titulos, {}, b.get());
    b->iniciarTransacao();
    TServicoEfetivacaoComContas(OrigemNotaFiscal, b.get()).EfetivarConformeCobranca(CaixaLoja, 0, pb.fonte.get());

    // station A read the same open instalment and settles it at the same moment
    std::atomic<int> pidA{0};
    QString recusaA;
    bool efetivouA = false;
    std::thread a([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_a"));
        TConsulta pid(QStringLiteral("select pg_backend_pid()"), conexao.get());
        pid.abrir();
        Conjunto pa = Parcelas(titulos, {}, conexao.get());
        pidA = pid.valor(0).toInt();
        try {
            TServicoEfetivacaoComContas(OrigemNotaFiscal, conexao.get()).EfetivarConformeCobranca(CaixaLoja, 0, pa.fonte.get());
            efetivouA = true;
        } catch (const Excecao &e) {
            recusaA = e.mensagem();
        }
    });
    // wait (bounded) until A is blocked on B's locks, then B commits
    const bool bloqueado = BancoTeste::aguardarBloqueio(pidA);
    b->confirmarTransacao();
    a.join();
    ASSERT_TRUE(bloqueado) << "A never met B's locks";
    EXPECT_FALSE(efetivouA);
    EXPECT_EQ(recusaA, QStringLiteral("A parcela 1 do título %1 já foi efetivada.").arg(titulos[0]));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgsta = 'E'")), 1);
}

// The core entry and the typed-documents entry with a return-credit ("DC") document settle the
// same invoice from different boxes at the same moment, many times over: both lock the box,
// then the instalments, then the invoice, so they never deadlock. Exactly one commits its
// documents, links and movements; the other is refused by the instalment's name, or by its own
// check (the credit) when it ran first and found nothing to stop it but that.
TEST_F(CorridaEfetivacaoTest, EntradaComumEComDocumentosNaMesmaNotaNuncaSeTravam)
{
    struct Caso {
        const char *nome;
        int credito;   // the invoice's return credit; the "DC" document is 100,00
        const char *recusaComum, *recusaDocumentos;   // each entry's own refusal, besides the instalment's
    } casos[] = {
        {"sem credito", 0, "", "O valor dos documentos de devolução é maior que o crédito de devolução da nota fiscal."},
        {"com credito", 100, "É necessário primeiramente fazer o desdobramento da devolução.", ""},
    };
    int nota = 5900;
    for (const Caso &c : casos) {
        for (int vez = 0; vez < 15; ++vez) {
            SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(vez));
            ++nota;
            const QList<int> titulos = CriarNota(nota, {1}, Decimal(100), TcDinheiro, Decimal(c.credito));
            const QString jaEfetivada = QStringLiteral("A parcela 1 do título %1 já foi efetivada.").arg(titulos[0]);
            std::atomic<int> prontas{0};
            struct Resultado {
                bool efetivou = false;
                QString recusa, sqlstate;
            } comum, documentos;
            auto estacao = [&](bool comDocumentos, Resultado &r) {
                auto conexao = BancoTeste::novaConexao(QStringLiteral("corrida_%1_%2").arg(comDocumentos).arg(nota));
                Conjunto p = Parcelas(titulos, {}, conexao.get());
                Conjunto d = Documentos(conexao.get());
                if (comDocumentos) Digitar(*d.ds, TcDevolucao, Decimal(100), {{QStringLiteral("tctdoc"), QStringLiteral("DC")}});
                ++prontas;
                while (prontas.load() < 2) std::this_thread::yield();
                try {
                    TServicoEfetivacaoComContas servico(OrigemNotaFiscal, conexao.get());
                    if (comDocumentos) servico.EfetivarComDocumentos(CaixaBanco, 0, p.fonte.get(), d.fonte.get());
                    else servico.EfetivarConformeCobranca(CaixaLoja, 0, p.fonte.get());
                    r.efetivou = true;
                } catch (const ErroBanco &e) {
                    r.recusa = e.mensagem();
                    r.sqlstate = e.sqlstate();
                } catch (const Excecao &e) {
                    r.recusa = e.mensagem();
                }
            };
            std::thread a([&] { estacao(false, comum); });
            std::thread b([&] { estacao(true, documentos); });
            a.join();
            b.join();
            EXPECT_NE(comum.sqlstate, QStringLiteral("40P01")) << comum.recusa.toStdString();
            EXPECT_NE(documentos.sqlstate, QStringLiteral("40P01")) << documentos.recusa.toStdString();
            ASSERT_EQ(int(comum.efetivou) + int(documentos.efetivou), 1)
                << comum.recusa.toStdString() << " / " << documentos.recusa.toStdString();
            const Resultado &perdedora = comum.efetivou ? documentos : comum;
            const QString propria = QString::fromUtf8(comum.efetivou ? c.recusaDocumentos : c.recusaComum);
            EXPECT_TRUE(perdedora.recusa == jaEfetivada || (!propria.isEmpty() && perdedora.recusa.startsWith(propria)))
                << perdedora.recusa.toStdString();
            // one set of documents, links and movements
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde where cdecprpgcprcod = :0"), titulos[0]), 1);
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod in (select cdedoccod from cde where cdecprpgcprcod = :0)"),
                             titulos[0]),
                      1);
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv where cxmvdoccod in (select cdedoccod from cde where cdecprpgcprcod = :0)"),
                             titulos[0]),
                      comum.efetivou ? 1 : 0);
            EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select nfvlcreddevol from nf where nfcod = :0"), nota)),
                      Decimal(documentos.efetivou ? 0 : c.credito));
        }
    }
}

} // namespace
