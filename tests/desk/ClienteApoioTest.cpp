// The customer register of the support desk headless: a new customer saved inside a service
// call (its code, defaults, references and notes in the call's one commit, or nothing), the
// desk's checks by sales area, the duplicate list and rule, two saves of one identity at
// once, and a customer held by another user.
#include "registers/parties/CadastroTeste.h"

#include "framework/data/ExcecaoDataSet.h"
#include "framework/db/Consulta.h"
#include "framework/db/ControleTransacao.h"
#include "registers/parties/customers/EdicaoCliente.h"
#include "desk/ClienteApoio.h"
#include "desk/GravacaoApoio.h"
#include "desk/PerfilApoio.h"
#include "sales/orders/PedidoTeste.h"

#include <atomic>
#include <thread>

namespace {

// Both documents carry correct check digits: the first nine digits of the CPF yield 2 and 5, and
// the first twelve of the CNPJ yield 8 and 1. Tests that must pass the document check use these
// two, and the failing ones spell out a number with a wrong ending.
constexpr const char *kCPF = "52998224725";
constexpr const char *kCNPJ = "11222333000181";

// The helpers build on each other: prospect opens a record and leaves it typed but unsaved,
// completo fills in the rest of it, and then either Recusa saves it alone or Chamada saves it
// inside a service call. The tests share the rows numbered 7000 and up, so the setup statements
// tolerate rows that already exist.
class ClienteApoioTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        PrepararPrecosPedido7000();
        // Visits are emptied so that a test can count its own. The birth date rule is switched off
        // here because most tests save a person without one; the test about that rule turns it on
        // for itself.
        ExecutarTodos({
            QStringLiteral("delete from visitas"),
            QStringLiteral("insert into uf (ufsigla, ufdes) values ('SP', 'SAO PAULO') on conflict do nothing"),
            QStringLiteral("insert into loc (loccod, locdes) values (7040, 'SAO PAULO') on conflict do nothing"),
            QStringLiteral("insert into ra (racod, rades) values (7050, 'MERCEARIA') on conflict do nothing"),
            QStringLiteral("update conf set conf_clidtnasc_required = 'N' where confempparcod = 7000"),
        });
        EmpresaAtual = 7000;
        // These are globals, not arguments. The operator 7009 is also the representative that a
        // new customer without a seller is expected to receive.
        ParceiroUsuarioLogado = 7009;
        UsuarioLogado = QStringLiteral("operador");
    }
    void TearDown() override
    {
        // The logged user outlives the fixture, so it goes back to 0 before the base class cleans
        // up and later tests do not start as operator 7009.
        ParceiroUsuarioLogado = 0;
        CadastroTeste::TearDown();
    }

    // Fields are reached by column name, party columns through this helper and customer columns
    // through the next one. A default QVariant empties the field, which is how the cases below
    // remove a phone or a trade name.
    static void par(TDMApoioCli &dm, const char *campo, const QVariant &v) { dm.QueryPar.campo(QString::fromLatin1(campo)).definirValor(v); }
    static void cli(TDMApoioCli &dm, const char *campo, const QVariant &v) { dm.QueryCli.campo(QString::fromLatin1(campo)).definirValor(v); }

    // A prospect as the operator types it on the phone: name, phone and city.
    static void prospect(TDMApoioCli &dm, const QString &nome, const QString &documento)
    {
        // The record has to be in insertion before any field is written. It stays unsaved on
        // return, so the caller can still change or empty what is typed here, and the document may
        // be an empty string.
        dm.Abrir(0);
        dm.Incluir();
        par(dm, "parcnpjcpf", documento);
        par(dm, "pardes", nome);
        par(dm, "parfone", QStringLiteral("1133334444"));
        par(dm, "parmuncod", 7000);
    }
    // The same customer complete for sales area 2.
    static void completo(TDMApoioCli &dm)
    {
        // Area 2 is what makes the save demand a valid document, a trade name and full addresses;
        // a bare prospect is saved without them. Call this after prospect, since it writes into
        // the record already open.
        cli(dm, "cli_av_codigo", 2);
        par(dm, "parfan", QStringLiteral("MERCADINHO"));
        par(dm, "parierg", QStringLiteral("ISENTO"));
        par(dm, "parrua", QStringLiteral("RUA A"));
        par(dm, "parbai", QStringLiteral("CENTRO"));
        par(dm, "parcep", QStringLiteral("01001-000"));
        cli(dm, "cliracod", 7050);
        // The column names are put together from a stem and a suffix: "clirua" with "ent" gives
        // cliruaent for delivery, and with "cob" gives cliruacob for billing. The temporary
        // QByteArray lives until the end of the statement, so its pointer stays valid during the
        // call.
        for (const char *s : {"ent", "cob"}) {
            cli(dm, (QByteArray("clirua") + s).constData(), QStringLiteral("RUA B"));
            cli(dm, (QByteArray("clibai") + s).constData(), QStringLiteral("CENTRO"));
            cli(dm, (QByteArray("clicep") + s).constData(), QStringLiteral("01001-000"));
            cli(dm, (QByteArray("climuncod") + s).constData(), 7000);
        }
    }
    static TAtendimentoApoio Chamada(TDMApoioCli &dm)
    {
        TAtendimentoApoio a;
        a.perfil = QStringLiteral("OR");
        a.canal = CanalAtendente();
        a.tipoAtendimento = QStringLiteral("P");
        a.statusVisita = StatusVisitaApoio::Realizada;
        a.statusPedido = QStringLiteral("NC");
        a.obsVisita = QStringLiteral("CLIENTE NOVO PELO TELEFONE");
        a.operador = 7009;
        a.pedido.empresa = 7000;
        // The customer is saved by the service call through this callback, not by the test, so
        // both fall in one transaction. It holds the data module by reference, so dm must outlive
        // the returned structure.
        a.postarCliente = [&dm] {
            dm.Gravar();
            return dm.Codigo();
        };
        return a;
    }
    static TPerguntasApoio Respostas()
    {
        // Stands in for the operator's dialogs: every confirmation is a yes and the suggested next
        // visit is accepted unchanged, so the save runs without a window.
        TPerguntasApoio p;
        p.confirmar = [](const QString &) { return true; };
        p.proximaVisita = [](const TProximaVisita &v) { return v; };
        return p;
    }
    static QString Recusa(TDMApoioCli &dm)
    {
        // Turns a refusal into its message and a successful save into an empty string, so a test
        // can compare either outcome directly. Exceptions of other types are not caught and fail
        // the test.
        try {
            dm.Gravar();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return {};
    }
};

TEST_F(ClienteApoioTest, NovoClienteNaChamadaGravaTudoNumaTransacao)
{
    // The code becomes predictable: after setval to 1233 the sequence hands out 1234, and the
    // saved customer is expected as 123439, that number followed by the digits 39. A row left with
    // that code would collide, hence the delete.
    ExecutarComando(QStringLiteral("select setval('seq_par', 1233)"));
    ExecutarComando(QStringLiteral("delete from par where parcod = 123439"));
    TDMApoioCli dm(nullptr);
    prospect(dm, QStringLiteral("JOAO DA SILVA"), QString::fromLatin1(kCPF));
    // The status is already filled in by the insertion, before anything is saved.
    EXPECT_EQ(dm.QueryCli.campo(QStringLiteral("clista")).texto(), QStringLiteral("M"));
    // The type arrives here as the full list text and in the next call as a bare letter; both are
    // stored as one letter, as the "1C,2P" below shows.
    dm.IncluirReferencia(QStringLiteral("C - Comercial"), QStringLiteral("ARMAZEM"), QStringLiteral("1122223333"), QString(), QString());
    dm.IncluirReferencia(QStringLiteral("P"), QStringLiteral("VIZINHO"), QStringLiteral("1199998888"), QString(), QStringLiteral("X@Y.COM"));
    dm.IncluirBanco(1, QStringLiteral("0001"), QStringLiteral("12345"), QString(), QStringLiteral("GERENTE"));
    cli(dm, "cliobs", QStringLiteral("LIGA DE MANHA"));
    cli(dm, "clirefent", QStringLiteral("PERTO DA IGREJA"));

    const ResultadoAtendimentoApoio r = GravarAtendimentoApoio(Chamada(dm), Respostas());
    EXPECT_EQ(r.pedido, 0);
    // Fatal on mismatch, because the queries that follow have this code written into them.
    ASSERT_EQ(dm.Codigo(), 123439);
    EXPECT_FALSE(dm.Editando());
    const QVariantList c = SelecionarValor(QStringLiteral("select clista, clibloqauto, clilpcod, cli_av_codigo, cli_cg_codigo, cliobs, clirefent, parsit, "
                                                          "clibloq, clientsab, cli_aceita_visita, clircaparcod, cliparcodm "
                                                          "from cli join par on parcod = cliparcod where cliparcod = 123439"))
                               .toList();
    // Guards the indexing below, which goes by position in the select list: a column added or
    // moved there shifts the numbers.
    ASSERT_EQ(c.size(), 13);
    EXPECT_EQ(c[0].toString().trimmed(), QStringLiteral("M"));
    EXPECT_EQ(c[1].toString().trimmed(), QStringLiteral("S"));
    EXPECT_EQ(c[2].toInt(), 1);
    EXPECT_EQ(c[3].toInt(), 1);
    EXPECT_EQ(c[4].toInt(), 1);
    EXPECT_EQ(c[5].toString(), QStringLiteral("LIGA DE MANHA"));
    EXPECT_EQ(c[6].toString(), QStringLiteral("PERTO DA IGREJA"));
    EXPECT_EQ(c[7].toString().trimmed(), QStringLiteral("A"));
    EXPECT_EQ(c[8].toString().trimmed(), QStringLiteral("N"));
    EXPECT_EQ(c[11].toInt(), 7009);   // no seller: the operator
    EXPECT_EQ(c[12].toInt(), 123439);
    // References are numbered within the customer from 1, in the order they were added, so the
    // commercial one is 1 and the personal one 2.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(clircod::text || clirtipo, ',' order by clircod) from clir "
                                                     "where clircliparcod = 123439"))),
              QStringLiteral("1C,2P"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cliban where clibancliparcod = 123439 and clibanid > 0")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_cliparcod = 123439 and visitas_data_realizacao is not null")), 1);
}

TEST_F(ClienteApoioTest, FalhaNaVisitaNaoDeixaParceiroEDevolveODigitado)
{
    // The trigger makes the insert of the visit fail inside the database, so the customer's rows
    // have to be undone by the rollback and not by a check made beforehand.
    ExecutarComando(QStringLiteral("create or replace function f_teste_falha_visita() returns trigger language plpgsql as $$ "
                                   "begin raise exception 'falha forçada na visita'; end $$"));
    ExecutarComando(QStringLiteral("create trigger teste_falha_visita before insert on visitas for each row execute function f_teste_falha_visita()"));
    const int antes = Contar(QStringLiteral("select count(*) from par"));
    TDMApoioCli dm(nullptr);
    prospect(dm, QStringLiteral("MARIA SOUZA"), QString::fromLatin1(kCPF));
    dm.IncluirReferencia(QStringLiteral("C"), QStringLiteral("ARMAZEM"), QStringLiteral("1122223333"), QString(), QString());
    EXPECT_THROW(GravarAtendimentoApoio(Chamada(dm), Respostas()), ErroBanco);
    // Dropped before the second save, which needs the visit to go through, and so that no later
    // test meets it. The expectation above is not fatal, so this line is reached even when it
    // fails.
    ExecutarComando(QStringLiteral("drop trigger teste_falha_visita on visitas"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par")), antes);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where pardes = 'MARIA SOUZA'")), 0);
    // the customer is still being typed, as it was, and a second save goes through
    ASSERT_TRUE(dm.Inserindo());
    EXPECT_EQ(dm.QueryPar.campo(QStringLiteral("pardes")).texto(), QStringLiteral("MARIA SOUZA"));
    GravarAtendimentoApoio(Chamada(dm), Respostas());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where pardes = 'MARIA SOUZA'")), 1);
    // Exactly one reference: the rows typed before the failure must be sent again by the retry,
    // neither lost nor doubled.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from clir where clircliparcod = :0"), dm.Codigo()), 1);
}

TEST_F(ClienteApoioTest, ChecagensPorAreaDeVenda)
{
    // Each case starts from the same prospect with the CNPJ 11222333000100, whose ending should be
    // 81. Its preparar then overwrites fields, so a case that is about something else must first
    // put a good document in place.
    struct Caso {
        const char *nome;
        std::function<void(TDMApoioCli &)> preparar;
        QString mensagem;   // empty: saved
    };
    const std::vector<Caso> casos = {
        {"prospect com CNPJ invalido e sem enderecos", [](TDMApoioCli &) {}, {}},
        {"area 2 com CNPJ invalido", [](TDMApoioCli &dm) { completo(dm); }, QStringLiteral("CNPJ inválido!")},
        {"area 2 com CPF invalido",
         [](TDMApoioCli &dm) {
             completo(dm);
             // Eleven digits, so it is judged as a CPF. The right ending for 123456789 is 09, so
             // 00 fails on the second check digit.
             par(dm, "parcnpjcpf", QStringLiteral("12345678900"));
         },
         QStringLiteral("CPF inválido!")},
        {"inscricao estadual invalida",
         [](TDMApoioCli &dm) {
             completo(dm);
             par(dm, "parcnpjcpf", QString::fromLatin1(kCNPJ));
             // Replaces the ISENTO typed by completo, which the last case shows to be accepted.
             par(dm, "parierg", QStringLiteral("123"));
         },
         QStringLiteral("Inscrição Estadual Inválida para o estado SP")},
        {"sem fantasia",
         [](TDMApoioCli &dm) {
             completo(dm);
             par(dm, "parcnpjcpf", QString::fromLatin1(kCNPJ));
             par(dm, "parfan", QVariant());
         },
         QStringLiteral("INFORME O NOME FANTASIA DO CLIENTE!")},
        {"entrega incompleta",
         [](TDMApoioCli &dm) {
             completo(dm);
             par(dm, "parcnpjcpf", QString::fromLatin1(kCNPJ));
             // One empty field out of the delivery address is enough for the refusal.
             cli(dm, "clibaient", QVariant());
         },
         QStringLiteral("COMPLETE O ENDEREÇO DE ENTREGA DO CLIENTE!")},
        {"sem telefone", [](TDMApoioCli &dm) { par(dm, "parfone", QVariant()); }, QStringLiteral("INFORME O TELEFONE DO CLIENTE!")},
        {"completo em area 2",
         [](TDMApoioCli &dm) {
             completo(dm);
             par(dm, "parcnpjcpf", QString::fromLatin1(kCNPJ));
         },
         {}},
    };
    for (const Caso &c : casos) {
        // the customers saved by earlier cases leave the document free
        ExecutarComando(QStringLiteral("update par set parcnpjcpf = '*', parierg = '' where pardes = 'CASO'"));
        TDMApoioCli dm(nullptr);
        prospect(dm, QStringLiteral("CASO"), QStringLiteral("11222333000100"));
        c.preparar(dm);
        const QString recusa = Recusa(dm);
        EXPECT_EQ(recusa, c.mensagem) << c.nome;
        if (c.mensagem.isEmpty()) EXPECT_GT(dm.Codigo(), 0) << c.nome;
        else EXPECT_TRUE(dm.Editando()) << c.nome;
        // A refused record is still in edition and is abandoned before its data module goes away.
        if (dm.Editando()) dm.Cancelar();
    }
}

TEST_F(ClienteApoioTest, DataDeNascimentoExigidaSoParaPessoa)
{
    ExecutarComando(QStringLiteral("update conf set conf_clidtnasc_required = 'S' where confempparcod = 7000"));
    TDMApoioCli pessoa(nullptr);
    prospect(pessoa, QStringLiteral("PESSOA"), QString::fromLatin1(kCPF));
    EXPECT_EQ(Recusa(pessoa), QStringLiteral("Informe a data de nascimento."));
    // The refused record is still open, so filling in the missing date and saving again is enough.
    cli(pessoa, "clidnasc", QDate(1980, 5, 1));
    EXPECT_EQ(Recusa(pessoa), QString());
    TDMApoioCli empresa(nullptr);
    // Fourteen digits make it a company, which is saved with the rule on and no date given.
    prospect(empresa, QStringLiteral("EMPRESA"), QString::fromLatin1(kCNPJ));
    EXPECT_EQ(Recusa(empresa), QString());
}

TEST_F(ClienteApoioTest, DocumentoDeOutroParceiroAbreALista)
{
    // A party that is not yet a customer: it owns the document but has no row in cli.
    ExecutarTodos({QStringLiteral("insert into par (parcod, pardes, parfan, parcnpjcpf, parierg) values (7060, 'FORNECEDOR X', 'FX', '52998224725', 'RG1') "
                                  "on conflict (parcod) do update set parcnpjcpf = '52998224725'"),
                   QStringLiteral("delete from cli where cliparcod = 7060")});
    TDMApoioCli dm(nullptr);
    QList<TCadastroExistente> listados;
    // Takes the place of the list window. The returned code is the party chosen, and 0 means none.
    dm.EscolherCadastro = [&](const QList<TCadastroExistente> &l) {
        listados = l;
        return l.isEmpty() ? 0 : l.first().parcod;
    };
    // Typed with dots and dash, while the stored document is digits only; the match must ignore
    // the punctuation.
    prospect(dm, QStringLiteral("OUTRO NOME"), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(dm.VerificarDocumento(), 7060);
    ASSERT_EQ(listados.size(), 1);
    EXPECT_EQ(listados.first().nome, QStringLiteral("FORNECEDOR X"));
    EXPECT_EQ(listados.first().inscricao, QStringLiteral("RG1"));
    // Choosing from the list gives up the new record and opens 7060 instead. The party also gains
    // its customer row, with status P and not the M of a newly typed customer.
    EXPECT_FALSE(dm.Editando());
    EXPECT_EQ(dm.Codigo(), 7060);
    EXPECT_TRUE(dm.PossuiRegistro());
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select clista from cli where cliparcod = 7060"))).trimmed(), QStringLiteral("P"));
    // a document typed with quotes and percent signs is a plain value
    EXPECT_TRUE(TDMApoioCli::CadastrosComDocumento(QStringLiteral("' or '1'='1")).isEmpty());
    EXPECT_FALSE(TDMApoioCli::ClienteDuplicado(QStringLiteral("%"), QStringLiteral("' or ''='"), QString(), 0));
}

TEST_F(ClienteApoioTest, MesmoDocumentoEInscricoesEhClienteJaCadastrado)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parcnpjcpf, parierg, par_inscr_produtor) values (7061, 'JA EXISTE', '52998224725', 'RG9', 'P1') "
                                   "on conflict (parcod) do update set parcnpjcpf = '52998224725', parierg = 'RG9', par_inscr_produtor = 'P1'"));
    TDMApoioCli dm(nullptr);
    prospect(dm, QStringLiteral("REPETIDO"), QString::fromLatin1(kCPF));
    par(dm, "parierg", QStringLiteral("RG9"));
    par(dm, "par_inscr_produtor", QStringLiteral("P1"));
    EXPECT_EQ(Recusa(dm), QStringLiteral("Cliente já cadastrado!"));
    // Identity is the document together with both registrations. With RG9 and P1 equal to the
    // stored ones the save is refused despite the different name; changing only the first to RG10
    // lets the same document through.
    par(dm, "parierg", QStringLiteral("RG10"));
    EXPECT_EQ(Recusa(dm), QString());
    EXPECT_GT(dm.Codigo(), 0);
}

TEST_F(ClienteApoioTest, DuasGravacoesDaMesmaIdentidadeDaoUmParceiro)
{
    ExecutarComando(QStringLiteral("delete from par where parcnpjcpf = '39053344705'"));
    TBancoDados *principal = TControleTransacao::ObterDatabase();
    auto a = BancoTeste::novaConexao(QStringLiteral("apoio_cli_a"));
    TControleTransacao::DefinirDatabase(a.get());
    // The transaction stays open after the first save, so its row is written but invisible to
    // other connections and whatever it locks remains held.
    a->iniciarTransacao();
    {
        TDMApoioCli dm(nullptr);
        prospect(dm, QStringLiteral("PRIMEIRO"), QStringLiteral("39053344705"));
        dm.Gravar();
    }
    std::atomic<int> pidB{0};
    QString erroB;
    // The second save needs a thread of its own because it blocks inside the database until the
    // first transaction ends; on this thread the test would never reach the commit.
    std::thread outra([&] {
        auto b = BancoTeste::novaConexao(QStringLiteral("apoio_cli_b"));
        TControleTransacao::DefinirDatabase(b.get());
        TConsulta pid(QStringLiteral("select pg_backend_pid()"), b.get());
        pid.abrir();
        pidB = pid.valor(0).toInt();
        try {
            TDMApoioCli dm(nullptr);
            prospect(dm, QStringLiteral("SEGUNDO"), QStringLiteral("39053344705"));
            // the first save is not visible yet: the check before the save lets it through
            dm.Gravar();
        } catch (const Excecao &e) {
            // Caught inside the thread, since an exception leaving a std::thread ends the whole
            // program.
            erroB = e.mensagem();
        }
        // Cleared before b is destroyed at the end of the lambda, so no pointer to a closed
        // connection remains registered.
        TControleTransacao::DefinirDatabase(nullptr);
    });
    // The commit must wait until the second session is seen blocked. Committed earlier, the first
    // row would be visible to the ordinary duplicate check and the lock would go untested.
    const bool esperou = BancoTeste::aguardarBloqueio(pidB);
    a->confirmarTransacao();
    // Joining comes before erroB is read, because it is a plain string written by the other
    // thread.
    outra.join();
    TControleTransacao::DefinirDatabase(principal);
    EXPECT_TRUE(esperou) << "the second save never met the first one's lock";
    // The loser of the race gets the same message as someone who repeats a customer saved long
    // before.
    EXPECT_EQ(erroB, QStringLiteral("Cliente já cadastrado!"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcnpjcpf = '39053344705'")), 1);
}

TEST_F(ClienteApoioTest, ClientePresoPorOutroUsuario)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (7008, 'OUTRO OPERADOR') on conflict do nothing"));
    auto outra = BancoTeste::novaConexao(QStringLiteral("apoio_cli_outro"));
    // The result 0 means the lock was obtained. It is taken through a second connection, which has
    // to stay open while the module below tries to edit.
    ASSERT_EQ(TravarEdicaoCliente(7001, 7008, outra.get()), 0);
    TDMApoioCli dm(nullptr);
    dm.UsuarioEdicao = 7009;
    dm.Abrir(7001);
    // The answer is queued first because Alterar reports the conflict in a message box, not by an
    // exception, and would otherwise have nobody to close it.
    resp.responder(QStringLiteral("OK"));
    dm.Alterar();
    EXPECT_FALSE(dm.Editando());
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Este cliente não pode ser alterado pois já está sendo pelo usuário :OUTRO OPERADOR!")))
        << resp.ultimoTexto().toStdString();
}

TEST_F(ClienteApoioTest, CopiasDeEnderecoSoEmEdicao)
{
    TDMApoioCli dm(nullptr);
    dm.Abrir(7001);
    dm.CopiarEnderecoEntrega();   // not being typed: nothing
    EXPECT_FALSE(dm.Editando());
    prospect(dm, QStringLiteral("COPIA"), QString());
    par(dm, "parrua", QStringLiteral("RUA X"));
    par(dm, "parbai", QStringLiteral("BAIRRO Y"));
    par(dm, "parcep", QStringLiteral("01001-000"));
    // A delivery contact is typed to show that the copy to billing takes the address alone:
    // clicontcob stays empty.
    cli(dm, "clicontent", QStringLiteral("NAO COPIA"));
    // The order matters: the main address goes to delivery, and delivery then goes to billing.
    // BAIRRO Y, typed only in parbai, is thus expected in clibaicob after both steps.
    dm.CopiarEnderecoCadastro();
    dm.CopiarEnderecoEntrega();
    EXPECT_EQ(dm.QueryCli.campo(QStringLiteral("cliruaent")).texto(), QStringLiteral("RUA X"));
    EXPECT_EQ(dm.QueryCli.campo(QStringLiteral("climuncodent")).inteiro(), 7000);
    EXPECT_EQ(dm.QueryCli.campo(QStringLiteral("clibaicob")).texto(), QStringLiteral("BAIRRO Y"));
    EXPECT_EQ(dm.QueryCli.campo(QStringLiteral("clicontcob")).texto(), QString());
}

TEST_F(ClienteApoioTest, ReferenciaSemContatoOuBancoSemCodigoERecusada)
{
    TDMApoioCli dm(nullptr);
    prospect(dm, QStringLiteral("REF"), QString());
    // Gives the refusal's text, or an empty string when the call is accepted, so a missing refusal
    // shows up as a failed comparison.
    const auto mensagem = [](const std::function<void()> &f) {
        try {
            f();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return QString();
    };
    // Each call leaves out one required value and fills in the others, so the message points at
    // that value alone. For the bank, code 0 counts as not informed.
    EXPECT_EQ(mensagem([&] { dm.IncluirReferencia(QString(), QStringLiteral("A"), QStringLiteral("1"), {}, {}); }),
              QStringLiteral("Informe o tipo da referência comercial."));
    EXPECT_EQ(mensagem([&] { dm.IncluirReferencia(QStringLiteral("C"), QString(), QStringLiteral("1"), {}, {}); }),
              QStringLiteral("Informe o contato da referência comercial."));
    EXPECT_EQ(mensagem([&] { dm.IncluirReferencia(QStringLiteral("C"), QStringLiteral("A"), QString(), {}, {}); }),
              QStringLiteral("Informe o telefone da referência comercial."));
    EXPECT_EQ(mensagem([&] { dm.IncluirBanco(0, {}, {}, {}, {}); }), QStringLiteral("Informe o código do banco."));
    // A refusal must not leave a half-filled row behind, since it would be saved together with the
    // customer.
    EXPECT_EQ(dm.Filhos.QueryCliR.quantidadeRegistros(), 0);
    EXPECT_EQ(dm.Filhos.QueryCliBan.quantidadeRegistros(), 0);
}

} // namespace
