#include "../model/DocumentoTeste.h"

#include "finance/titles/documents/FormRenDoc.h"
#include "finance/titles/documents/Renegociacao.h"
#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "support/RespondedorDialogos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <atomic>
#include <tuple>
#include <thread>

namespace documento_teste {
namespace {

constexpr int ClienteRen = 4410;     // customer of the renegotiations, clipz 30
constexpr int TcBaixaRen = 4411;     // settles on issue and posts to cash
constexpr int TituloRen = 4400;

class RenegociacaoTest : public BaseDocumento {
protected:
    void SetUp() override
    {
        BaseDocumento::SetUp();
        for (const char *sql : {
                 "insert into par (parcod, pardes) values (4410, 'CLIENTE RENEGOCIACAO') on conflict do nothing",
                 "insert into cli (cliparcod, clipz, clicred) values (4410, 30, 0) on conflict do nothing",
                 "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (4411, 'DINHEIRO REN', 'DH', 'S', 'S', 'N')"
                 " on conflict do nothing",
                 "insert into usu (usulogin, usufunparcod, usu_ren_ef_juros, usu_ren_ef_desc) values ('renegociador', 4220, 10, 10)"
                 " on conflict do nothing"})
            ExecutarComando(QString::fromLatin1(sql));
    }

    // An open receivable document of the customer, linked to instalment parcela of the title.
    static int Antigo(int codigo, const Decimal &valor, int parcela, const Decimal &desconto = Decimal())
    {
        CriarDocumento(codigo, valor);
        ExecutarComando(QStringLiteral("update doc set docdevparcod = :0, docdesc = :1, doc_conta_id = :2, docdemi = '2026-03-01' where doccod = :3"),
                        {ClienteRen, V(desconto), ContaReceita, codigo});
        ExecutarComando(QStringLiteral("insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) values (:0, :1, :2, :3)"),
                        {Empresa, TituloRen, parcela, codigo});
        return codigo;
    }

    static TDocumentoNovoRen Novo(const Decimal &valor, const Decimal &desconto = Decimal(), const Decimal &juros = Decimal(),
                                  int cobranca = TcCartao)
    {
        TDocumentoNovoRen n;
        n.vencimento = QDate::currentDate().addDays(20);
        n.cobranca = cobranca;
        n.conta = ContaReceita;
        n.valor = valor;
        n.desconto = desconto;
        n.juros = juros;
        return n;
    }

    static int HistoricoRN(int documento)
    {
        return Contar(QStringLiteral("select count(*) from docs where docsdoccod = :0 and docsdocsta = 'RN'"), documento);
    }
};

TEST_F(RenegociacaoTest, LimitesEDiferencas)
{
    struct Caso {
        const char *nome;
        const char *antigo, *novo, *desconto, *juros;
        const char *limiteJuros, *limiteDesconto;
        const char *recusa;   // start of the refusal, "" passes
    };
    const char *foraIntervalo = "O percentual total de diferença entre as somas dos documentos está fora do intervalo permitido.";
    const char *liquida = "Soma total líquida das parcelas não confere";
    const Caso casos[] = {
        {"juros no limite", "100.00", "110.00", "0", "10.00", "10", "0", ""},
        {"juros acima", "100.00", "110.01", "0", "10.01", "10", "0", foraIntervalo},
        {"desconto sem limite", "100.00", "95.00", "5.00", "0", "10", "0", foraIntervalo},
        {"desconto no limite", "100.00", "95.00", "5.00", "0", "0", "5", ""},
        {"um centavo", "100.00", "100.01", "0", "0", "10", "10", liquida},
        {"meio centavo", "100.00", "99.995", "0", "0", "10", "10", ""},
    };
    for (const auto &c : casos) {
        const auto t = TotaisRenegociacao(TLadoRenegociacao::Receber, {{1, D(c.antigo), Decimal(), Decimal()}},
                                          {Novo(D(c.novo), D(c.desconto), D(c.juros))});
        const QString recusa = VerificarTotaisRenegociacao(t, D(c.limiteJuros), D(c.limiteDesconto));
        if (*c.recusa)
            EXPECT_TRUE(recusa.startsWith(QString::fromUtf8(c.recusa))) << c.nome << ": " << recusa.toStdString();
        else
            EXPECT_TRUE(recusa.isEmpty()) << c.nome << ": " << recusa.toStdString();
    }
    const auto um = TotaisRenegociacao(TLadoRenegociacao::Receber, {{1, D("100"), Decimal(), Decimal()}}, {Novo(D("100.01"))});
    const QString texto = VerificarTotaisRenegociacao(um, Decimal(), Decimal());
    EXPECT_TRUE(texto.contains(QStringLiteral("Total líquido nas Contas Antigas : 100,00")) &&
                texto.contains(QStringLiteral("Total líquido nas Contas Geradas : 100,01")))
        << texto.toStdString();

    // customer credit counts on the receivable side only (the payable side never posts it)
    auto credito = Novo(D("120"));
    credito.lancamentoCredito = D("20");
    EXPECT_EQ(TotaisRenegociacao(TLadoRenegociacao::Receber, {}, {credito}).liquidoNovo, D("100"));
    EXPECT_EQ(TotaisRenegociacao(TLadoRenegociacao::Pagar, {}, {credito}).liquidoNovo, D("120"));

    // the customer's term from the issue date
    EXPECT_TRUE(VerificarPrazoMaximoCliente(QDate(2026, 3, 1), QDate(2026, 3, 31), 30).isEmpty());
    EXPECT_TRUE(VerificarPrazoMaximoCliente(QDate(2026, 3, 1), QDate(2026, 4, 1), 30)
                    .startsWith(QStringLiteral("A Data de Vencimento informada excede o prazo máximo para esse Cliente.")));
}

TEST_F(RenegociacaoTest, PrazoDoClienteSalvoPrivilegio)
{
    Antigo(4420, D("100"), 1);
    auto n = Novo(D("100"));
    n.emissao = QDate(2026, 3, 1);
    n.vencimento = QDate(2026, 4, 1);
    TRenegociacao ren(TLadoRenegociacao::Receber);
    UsuarioLogado = QStringLiteral("renegociador");
    EXPECT_THROW(ren.Validar({4420}, {n}), Excecao);
    n.vencimento = QDate(2026, 3, 31);
    EXPECT_NO_THROW(ren.Validar({4420}, {n}));
    n.vencimento = QDate(2026, 4, 1);
    ExecutarComando(QStringLiteral("insert into privesp (privespusucod, privespacao) values (4220, 'PERMITIR_RENEGOCIAR_CONTAS_RECEBER_ACIMA_PRAZO_MAXIMO_CLIENTE')"));
    EXPECT_NO_THROW(ren.Validar({4420}, {n}));
    ExecutarComando(QStringLiteral("delete from privesp where privespusucod = 4220"));
    UsuarioLogado.clear();
    EXPECT_THROW(ren.Validar({}, {n}), Excecao);
}

TEST_F(RenegociacaoTest, GravaAntigosRNENovosLigadosAsParcelas)
{
    Antigo(4430, D("100"), 1, D("5"));
    Antigo(4431, D("50"), 2);
    TRenegociacao ren(TLadoRenegociacao::Receber);
    const auto antigos = ren.LerAntigos({4430, 4431}, false);
    const auto totais = TotaisRenegociacao(TLadoRenegociacao::Receber, antigos, {});
    EXPECT_EQ(totais.brutoAntigo, D("150"));
    EXPECT_EQ(totais.liquidoAntigo, D("155"));
    const auto proposta = PropostaDocumentoNovo(TLadoRenegociacao::Receber, antigos, {});
    EXPECT_EQ(proposta.valor, D("150"));
    EXPECT_EQ(proposta.desconto, D("5"));
    EXPECT_EQ(PropostaDocumentoNovo(TLadoRenegociacao::Receber, antigos, {Novo(D("100"), D("5"))}).valor, D("50"));

    // a new document as proposed (150,00 and 5,00 discount) and one settled on issue
    auto baixado = Novo(D("50"), Decimal(), Decimal(), TcBaixaRen);
    auto proposto = Novo(D("100"), D("5"));
    const QList<int> novos = ren.Gravar({4430, 4431}, {proposto, baixado}, Caixa);
    ASSERT_EQ(novos.size(), 2);
    for (int antigo : {4430, 4431}) {
        EXPECT_EQ(Status(antigo), QStringLiteral("RN"));
        EXPECT_EQ(HistoricoRN(antigo), 1);
    }
    EXPECT_EQ(Status(novos[0]), QStringLiteral("LA"));
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select docv from doc where doccod = :0"), novos[0])), D("105"));
    EXPECT_EQ(Status(novos[1]), QStringLiteral("BA"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(docsdocsta, ',' order by ctid) from docs where docsdoccod = :0"), novos[1])),
              QStringLiteral("LA,BA"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc join cxmv on cxmvcod = doccxmvcod and cxmvempparcod = docempparcod"
                                    " join tcxmv on tcxmvcod = cxmvtcxmvcod where doccod = :0 and tcxmvsigla = 'RN' and cxmvsta = 'B'"
                                    " and cxmvtipo = 'C' and cxmvv = 50 and cxmv_d_conc is not null"), novos[1]), 1);
    EXPECT_EQ(Movimentos(novos[0]), 0);
    for (int novo : novos)
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde where cdedoccod = :0 and cdecprpgcprcod = :1"), QVariantList{novo, TituloRen}), 2);
}

TEST_F(RenegociacaoTest, CreditoDoClienteNaRenegociacao)
{
    Antigo(4440, D("100"), 1);
    const Decimal antes = ValorDecimal(SelecionarValor(QStringLiteral("select clicred from cli where cliparcod = 4410")));
    auto n = Novo(D("120"));
    n.lancamentoCredito = D("20");
    const QList<int> novos = TRenegociacao(TLadoRenegociacao::Receber).Gravar({4440}, {n}, Caixa);
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select clicred from cli where cliparcod = 4410"))), antes + D("20"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from clicred where clicreddoccod = :0 and clicredtipo = 'C' and clicredv = 20"
                                    " and clicredobs = 'LANÇAMENTO EFETUADO NA RENEGOCIAÇÃO'"), novos[0]), 1);
    // a document no longer open is refused and nothing is written
    EXPECT_THROW(TRenegociacao(TLadoRenegociacao::Receber).Gravar({4440}, {Novo(D("100"))}, Caixa), Excecao);
    EXPECT_EQ(HistoricoRN(4440), 1);
}

TEST_F(RenegociacaoTest, DuasEstacoesNoMesmoDocumento)
{
    ExecutarComando(QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (4412, 'VALE REN', 'VL', 'N', 'N', 'N')"
                                   " on conflict do nothing"));
    // a receivable and a vale: the station that waited finds it renegotiated
    for (const auto &[lado, codigo, parcela] : {std::tuple{TLadoRenegociacao::Receber, 4450, 1}, {TLadoRenegociacao::Vale, 4451, 5}}) {
        SCOPED_TRACE(codigo);
        Antigo(codigo, D("100"), parcela);
        if (lado == TLadoRenegociacao::Vale) ExecutarComando(QStringLiteral("update doc set doctipo = 'CRV', doctccod = 4412 where doccod = :0"), codigo);
        auto b = BancoTeste::novaConexao(QStringLiteral("estacao_ren_b"));
        b->iniciarTransacao();
        TRenegociacao(lado, b.get()).Gravar({codigo}, {Novo(D("100"))}, Caixa);

        std::atomic<int> pidA{0};
        QString recusaA;
        bool gravouA = false;
        std::thread a([&, lado = lado, codigo = codigo] {
            auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_ren_a"));
            TConsulta pid(QStringLiteral("select pg_backend_pid()"), conexao.get());
            pid.abrir();
            pidA = pid.valor(0).toInt();
            try {
                TRenegociacao(lado, conexao.get()).Gravar({codigo}, {Novo(D("100"))}, Caixa);
                gravouA = true;
            } catch (const Excecao &e) {
                recusaA = e.mensagem();
            }
        });
        const bool bloqueado = BancoTeste::aguardarBloqueio(pidA);
        b->confirmarTransacao();
        a.join();
        ASSERT_TRUE(bloqueado);
        EXPECT_FALSE(gravouA);
        EXPECT_TRUE(recusaA.contains(QStringLiteral("não está mais em aberto"))) << recusaA.toStdString();
        EXPECT_EQ(HistoricoRN(codigo), 1);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docrenparcod = :0 and doccod in (select cdedoccod from cde"
                                        " where cdecprpgcprcod = :1 and cdecprpgcod = :2) and docdlan > localtimestamp - interval '1 minute'"
                                        " and docv = 100 and docsta = 'LA'"), QVariantList{Funcionario, TituloRen, parcela}), 1);
    }
}

// Two vales of 100,00 received as one cash document of 200,00: the vales "RN", the new document
// "BA", one "RN" credit on "RETORNO DE VALE" naming the new document, linked to every instalment
// of both vales. Without the account nothing is written. The window lists vales only.
TEST_F(RenegociacaoTest, RecebimentoDeVales)
{
    for (const char *sql : {"insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (4412, 'VALE REN', 'VL', 'N', 'N', 'N')"
                            " on conflict do nothing",
                            "update conta set conta_descricao = 'RETORNO DE VALE ANTIGO' where conta_descricao = 'RETORNO DE VALE'"})
        ExecutarComando(QString::fromLatin1(sql));
    for (int vale : {4460, 4461}) {
        Antigo(vale, D("100"), vale - 4459);
        ExecutarComando(QStringLiteral("update doc set doctipo = 'CRV', doctccod = 4412 where doccod = :0"), vale);
    }
    Antigo(4462, D("100"), 3);   // a receivable, not a vale
    TRenegociacao ren(TLadoRenegociacao::Vale);
    const QList<TDocumentoNovoRen> novos{Novo(D("200"), Decimal(), Decimal(), TcBaixaRen)};
    EXPECT_THROW(ren.LerAntigos({4462}, false), Excecao);
    try {
        ren.Validar({4460, 4461}, novos);
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("É necessário configurar uma conta 'RETORNO DE VALE'"));
    }
    EXPECT_THROW(ren.Gravar({4460, 4461}, novos, Caixa), Excecao);
    EXPECT_EQ(Status(4460), QStringLiteral("LA"));
    try {
        ren.Validar({4460, 4461}, {Novo(D("150"), Decimal(), Decimal(), TcBaixaRen)});
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Soma total das parcelas não confere com a soma total dos documentos."));
    }

    ExecutarComando(QStringLiteral("insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_status, conta_gc_id)"
                                   " values (4414, 'RETORNO DE VALE', '9.4', 'R', 'A', 'A', 0) on conflict (conta_id) do update set conta_descricao = 'RETORNO DE VALE'"));
    ren.Validar({4460, 4461}, novos);
    const QList<int> gerados = ren.Gravar({4460, 4461}, novos, Caixa);
    ASSERT_EQ(gerados.size(), 1);
    const int novo = gerados.first();
    EXPECT_EQ(Status(4460), QStringLiteral("RN"));
    EXPECT_EQ(Status(4461), QStringLiteral("RN"));
    EXPECT_EQ(Status(novo), QStringLiteral("BA"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv join tcxmv on tcxmvcod = cxmvtcxmvcod where cxmvdoccod = :0 and tcxmvsigla = 'RN'"
                                    " and cxmvtipo = 'C' and cxmvv = 200 and cxmv_conta_id = 4414 and cxmvcxcod = :1"),
                     QVariantList{novo, Caixa}),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde where cdedoccod = :0 and cdecprpgcprcod = :1 and cdecprpgcod in (1, 2)"),
                     QVariantList{novo, TituloRen}),
              2);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(docsdocsta, ',' order by docsd, ctid) from docs where docsdoccod in"
                                                        " (4460, 4461, :0) and docsd > localtimestamp - interval '1 minute'"),
                                         novo)),
              QStringLiteral("RN,RN,LA,BA"));
    // received already: a second time is refused
    EXPECT_THROW(ren.Gravar({4460}, {Novo(D("100"), Decimal(), Decimal(), TcBaixaRen)}, Caixa), Excecao);

    Antigo(4463, D("70"), 4);
    ExecutarComando(QStringLiteral("update doc set doctipo = 'CRV', doctccod = 4412 where doccod = 4463"));
    auto *w = new TFormRenDocVale;
    w->EditDev->setText(QString::number(ClienteRen));
    w->Selecionar();
    EXPECT_TRUE(w->QueryDoc.localizar(QStringLiteral("doccod"), 4463));
    EXPECT_FALSE(w->QueryDoc.localizar(QStringLiteral("doccod"), 4462));
    EXPECT_FALSE(w->QueryDoc.localizar(QStringLiteral("doccod"), 4460));
    delete w;
}

// Two vales of 100 received through the window as one cheque of 200: without its bank the
// refusal and nothing written; with bank, branch and account the vales are renegotiated, the
// cheque is stored with them and its money enters the box on "RETORNO DE VALE".
TEST_F(RenegociacaoTest, ValesRecebidosComChequePelaJanela)
{
    UsuarioLogado = QStringLiteral("zorvane");
    for (const char *sql : {"insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (4412, 'VALE REN', 'VL', 'N', 'N', 'N'),"
                            " (4415, 'CHEQUE REN', 'CH', 'S', 'S', 'N') on conflict do nothing",
                            "insert into ban (bancod, bandes) values (341, 'BANCO REN') on conflict do nothing",
                            "insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_status, conta_gc_id)"
                            " values (4414, 'RETORNO DE VALE', '9.4', 'R', 'A', 'A', 0) on conflict (conta_id) do update set conta_descricao = 'RETORNO DE VALE'"})
        ExecutarComando(QString::fromLatin1(sql));
    for (int vale : {4480, 4481}) {
        Antigo(vale, D("100"), vale - 4479);
        ExecutarComando(QStringLiteral("update doc set doctipo = 'CRV', doctccod = 4412 where doccod = :0"), vale);
    }
    auto *w = new TFormRenDocVale;
    w->EditDev->setText(QString::number(ClienteRen));
    w->EditCxCod->setText(QString::number(Caixa));
    w->Selecionar();
    for (int vale : {4480, 4481}) {
        ASSERT_TRUE(w->QueryDoc.localizar(QStringLiteral("doccod"), vale));
        w->MarcarLinha();
    }
    w->NovoDocumento();
    ASSERT_EQ(w->DBGrid2->rowCount(), 1);
    EXPECT_EQ(w->DBGrid2->item(0, TFormRenDoc::ColValor)->text(), QStringLiteral("200,00"));
    const auto celula = [w](int coluna, const QString &texto) { w->DBGrid2->setItem(0, coluna, new QTableWidgetItem(texto)); };
    celula(TFormRenDoc::ColCob, QStringLiteral("4415"));
    celula(TFormRenDoc::ColDoc, QStringLiteral("000555"));
    celula(TFormRenDoc::ColConta, QString::number(ContaReceita));
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responder(QStringLiteral("OK"));
    w->Gravar();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe o Banco."))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(Status(4480), QStringLiteral("LA"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docnum = '000555' and docempparcod = :0"), Empresa), 0);

    celula(TFormRenDoc::ColBanco, QStringLiteral("341"));
    celula(TFormRenDoc::ColAgencia, QStringLiteral("0777"));
    celula(TFormRenDoc::ColContaCorrente, QStringLiteral("12345-6"));
    r.responder(QStringLiteral("Sim"));
    w->Gravar();
    EXPECT_EQ(Status(4480), QStringLiteral("RN"));
    EXPECT_EQ(Status(4481), QStringLiteral("RN"));
    const int cheque = Contar(QStringLiteral("select coalesce(max(doccod), 0) from doc where docnum = '000555' and docempparcod = :0 and doctccod = 4415"),
                              Empresa);
    ASSERT_GT(cheque, 0);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select docbancod || '|' || docag || '|' || doccc || '|' || docv from doc where doccod = :0"), cheque)),
              QStringLiteral("341|0777|12345-6|200.00"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv join tcxmv on tcxmvcod = cxmvtcxmvcod where cxmvdoccod = :0 and tcxmvsigla = 'RN'"
                                    " and cxmvtipo = 'C' and cxmvv = 200 and cxmv_conta_id = 4414"),
                     cheque),
              1);
    EXPECT_EQ(r.naoEsperados(), 0);
    delete w;
}

// The vale list's filters and order, the difference bar, and the save question on closing
// with documents typed.
TEST_F(RenegociacaoTest, FiltrosDosValesEPerguntaAoFechar)
{
    UsuarioLogado = QStringLiteral("zorvane");
    ExecutarComando(QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (4412, 'VALE REN', 'VL', 'N', 'N', 'N'),"
                                   " (4416, 'VALE REN 2', 'VL', 'N', 'N', 'N') on conflict do nothing"));
    for (auto [vale, valor, cobranca, obs] : {std::tuple{4490, "100", 4412, "ADIANTAMENTO VIAGEM"}, {4491, "250", 4416, "VALE COMBUSTIVEL"},
                                              {4492, "70", 4412, "VIAGEM SUL"}}) {
        Antigo(vale, D(valor), vale - 4489);
        ExecutarComando(QStringLiteral("update doc set doctipo = 'CRV', doctccod = :0, docobs = :1 where doccod = :2"),
                        {cobranca, QString::fromLatin1(obs), vale});
    }
    auto *w = new TFormRenDocVale;
    w->EditDev->setText(QString::number(ClienteRen));
    const auto listados = [w] {
        QList<int> r;
        for (w->QueryDoc.primeiro(); !w->QueryDoc.eof(); w->QueryDoc.proximo()) r << w->QueryDoc.campo(QStringLiteral("doccod")).inteiro();
        return r;
    };
    const struct {
        const char *nome, *cobranca, *valor, *obs;
        int ordem;
        bool crescente;
        QList<int> esperado;
    } casos[] = {
        {"todos por valor", "", "", "", 2, true, {4492, 4490, 4491}},
        {"valor decrescente", "", "", "", 2, false, {4491, 4490, 4492}},
        {"cobrança", "4416", "", "", 2, true, {4491}},
        {"valor como texto", "", "250", "", 2, true, {4491}},
        {"observação", "", "", "viagem", 2, true, {4492, 4490}},
    };
    for (const auto &c : casos) {
        w->EditTCCod->setText(QString::fromLatin1(c.cobranca));
        w->EditTCDes->setText(*c.cobranca ? QStringLiteral("VALE") : QString());
        w->EditValorAb->setText(QString::fromLatin1(c.valor));
        w->EditObs->setText(QString::fromLatin1(c.obs));
        w->CBOrdem->setCurrentIndex(c.ordem);
        w->CBCresc->setChecked(c.crescente);
        w->Selecionar();
        EXPECT_EQ(listados(), c.esperado) << c.nome;
    }
    ASSERT_TRUE(w->QueryDoc.localizar(QStringLiteral("doccod"), 4492));
    w->MarcarLinha();
    EXPECT_EQ(w->StatusBar4->text(), QStringLiteral("Diferença de Qtdes.: 1   Diferença dos Totais: 70,00"));
    w->NovoDocumento();
    EXPECT_EQ(w->StatusBar4->text(), QStringLiteral("Diferença de Qtdes.: 0   Diferença dos Totais: 0,00"));
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responder(QStringLiteral("Cancelar"));
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja salvar alterações antes de sair?")));
    EXPECT_EQ(w->DBGrid2->rowCount(), 1);
    r.responder(QStringLiteral("Não"));
    EXPECT_TRUE(w->close());
    EXPECT_EQ(Status(4492), QStringLiteral("LA"));
    EXPECT_EQ(r.naoEsperados(), 0);
}

// The vales' check title marks every vale or none; Insert adds a new document; a due date
// before today is confirmed.
TEST_F(RenegociacaoTest, MarcarTodosInserirEVencimentoPassado)
{
    UsuarioLogado = QStringLiteral("zorvane");
    ExecutarComando(QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (4412, 'VALE REN', 'VL', 'N', 'N', 'N')"
                                   " on conflict do nothing"));
    for (int vale : {4495, 4496}) {
        Antigo(vale, D("40"), vale - 4494);
        ExecutarComando(QStringLiteral("update doc set doctipo = 'CRV', doctccod = 4412 where doccod = :0"), vale);
    }
    auto *w = new TFormRenDocVale;
    w->EditDev->setText(QString::number(ClienteRen));
    w->Selecionar();
    w->MarcarTodas();
    EXPECT_EQ(w->Marcados().size(), 2);
    w->MarcarTodas();
    EXPECT_TRUE(w->Marcados().isEmpty());
    w->MarcarTodas();
    QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
    ASSERT_EQ(w->DBGrid2->rowCount(), 1);
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responder(QStringLiteral("Não"));
    w->DBGrid2->item(0, TFormRenDoc::ColVenc)->setText(QDate::currentDate().addDays(-3).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Data de Vencimento INFERIOR a data de hoje (") +
                                         QDate::currentDate().addDays(-3).toString(QStringLiteral("dd/MM/yyyy")) +
                                         QStringLiteral("). Continuar mesmo assim?")))
        << r.ultimoTexto().toStdString();
    w->DBGrid2->item(0, TFormRenDoc::ColVenc)->setText(QDate::currentDate().addDays(3).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(r.naoEsperados(), 0);
    w->DBGrid2->setRowCount(0);
    delete w;
}

TEST_F(RenegociacaoTest, CodigosDosNovosDocumentosDescritos)
{
    Antigo(4470, D("100"), 1);
    TFormRenDocCReceb w;
    w.EditDev->setText(QString::number(ClienteRen));
    w.Selecionar();
    ASSERT_TRUE(w.QueryDoc.localizar(QStringLiteral("doccod"), 4470));
    w.MarcarLinha();
    w.NovoDocumento();
    ASSERT_EQ(w.DBGrid2->rowCount(), 1);
    // the proposal's codes described; a code typed described at once; an emptied one clears
    EXPECT_EQ(w.DBGrid2->item(0, TFormRenDoc::ColCob)->toolTip(), QStringLiteral("DINHEIRO DOC"));
    EXPECT_EQ(w.DBGrid2->item(0, TFormRenDoc::ColConta)->toolTip(), QStringLiteral("RECEITA DOC - Credito"));
    w.DBGrid2->item(0, TFormRenDoc::ColCob)->setText(QString::number(TcBoleto));
    EXPECT_EQ(w.DBGrid2->item(0, TFormRenDoc::ColCob)->toolTip(), QStringLiteral("BOLETO DOC"));
    w.DBGrid2->item(0, TFormRenDoc::ColConta)->setText(QString());
    EXPECT_TRUE(w.DBGrid2->item(0, TFormRenDoc::ColConta)->toolTip().isEmpty());
    for (int coluna : {int(TFormRenDoc::ColVenc), int(TFormRenDoc::ColValor), int(TFormRenDoc::ColDoc)}) EXPECT_FALSE(TFormRenDoc::LookupColuna(coluna)) << coluna;
}

} // namespace
} // namespace documento_teste
