// The customer register: rules and save of the customer (headless) and the window driven
// offscreen: typing, refusals, the save in one transaction, the edit lock between users,
// the postal-code lookup against a stub service.
#include "registers/parties/ClienteTeste.h"

#include "framework/crud/BarraStatus.h"
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/db/Consulta.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/RegistroWindows.h"
#include "framework/input/TextoControle.h"
#include "registers/parties/party/ConsultaCEP.h"
#include "registers/parties/party/ConsultaCNPJ.h"
#include "registers/parties/customers/EdicaoCliente.h"
#include "registers/parties/customers/FormCli.h"
#include "registers/parties/geography/Municipios.h"
#include "support/ProxyBanco.h"
#include "support/ServidorHttpStub.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <atomic>
#include <thread>

namespace {

// Adds nothing to the base fixture; it gives these tests a suite of their own. Some drive the data
// module TDMCli directly, others the window TFormCli, and two call the edit lock functions alone,
// so a failure points to the layer at fault.
class ClienteTest : public ClienteTeste {};

// Takes one new customer through its whole life in the data module: it is refused once for each
// broken rule, then saved, then changed. The same TDMCli is used throughout, so a refusal that
// damaged its state would show up in the later save.
TEST_F(ClienteTest, RegrasDoClienteNovo)
{
    // Built without an owner or a window: the rules have to work in the module alone.
    TDMCli dm(nullptr);
    dm.PodeAlterarDadosGerenciais = false;   // the plan and term come from the company's plan
    dm.Abrir(0);
    dm.Incluir();
    EXPECT_EQ(dm.QPapel.campo(QStringLiteral("clibloq")).texto(), QStringLiteral("S")) << "a new customer starts blocked";
    EXPECT_EQ(dm.QPapel.campo(QStringLiteral("clipz")).inteiro(), 15);
    dm.QPar.campo(QStringLiteral("parcnpjcpf")).definirValor(QStringLiteral("11.222.333/0001-81"));
    completar(dm, QStringLiteral("MERCADO BOM PRECO LTDA"));

    // the rules stop the save on their field, with nothing written
    struct Caso {
        // estragar breaks a single field and consertar puts a valid value back, so each message
        // can come just from the rule under test. The limits are probed right past the edge:
        // 100.01 against 100 percent, and day 32 against 31.
        std::function<void()> estragar, consertar;
        const char *mensagem;
    } casos[] = {
        {[&] { dm.QPar.campo(QStringLiteral("parcontricms")).limpar(); }, [&] { dm.QPar.campo(QStringLiteral("parcontricms")).definirValor(QStringLiteral("S")); },
         "Informe se o cliente é contribuinte de ICMS."},
        {[&] { dm.QPar.campo(QStringLiteral("parmuncod")).definirValor(9999999); }, [&] { dm.QPar.campo(QStringLiteral("parmuncod")).definirValor(3550308); },
         "Não foi encontrado um município com o código informado."},
        {[&] { dm.QPapel.campo(QStringLiteral("clista")).definirValor(QStringLiteral("F")); },
         [&] { dm.QPapel.campo(QStringLiteral("clista")).definirValor(QStringLiteral("M")); }, "Informe a empresa matriz deste cliente."},
        {[&] { dm.QPar.campo(QStringLiteral("parierg")).definirValor(QStringLiteral("123")); },
         [&] { dm.QPar.campo(QStringLiteral("parierg")).definirValor(QStringLiteral("ISENTO")); },
         "Inscrição Estadual para Entrega está Inválida para o estado SP."},
        {[&] { dm.QPapel.campo(QStringLiteral("cli_perc_bon_troca_pv")).definirValor(QVariant::fromValue(Decimal::deTexto(u"100.01"))); },
         [&] { dm.QPapel.campo(QStringLiteral("cli_perc_bon_troca_pv")).definirValor(QVariant::fromValue(Decimal(5))); },
         "O percentual de desconto para troca e bonificação não pode ultrapassar 100%."},
        {[&] { dm.QPapel.campo(QStringLiteral("clidiavenc")).definirValor(32); }, [&] { dm.QPapel.campo(QStringLiteral("clidiavenc")).definirValor(10); },
         "A data de vencimento deve estar entre 1 e 31."},
    };
    // Counted before the loop and compared after each refusal, so a party row written ahead of a
    // failing rule would be noticed.
    const int partes = Contar(QStringLiteral("select count(*) from par"));
    for (Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        c.estragar();
        // Written as try and catch because the text of the message matters, not just that
        // something is thrown. An exception of another type leaves the test and is reported by
        // GoogleTest as a failure.
        try {
            dm.Gravar();
            ADD_FAILURE() << "saved";
        } catch (const ErroDataSet &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.mensagem));
        }
        // The module must still be inserting, otherwise the user could not correct the field and
        // save again.
        EXPECT_TRUE(dm.Inserindo());
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from par")), partes);
        c.consertar();
    }

    dm.Gravar();
    const int codigo = dm.Codigo();
    // Much of this row was not typed but derived by the save. A head office points to itself, so
    // cliparcodm equals cliparcod, and because clicopiaendereco is 'T' the delivery and collection
    // columns repeat the commercial address and registration.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cli where cliparcod = :0 and cliparcodm = cliparcod and clibloq = 'S' "
                                    "and cli_plano_pagamento = 1 and clipz = 15 and clicontricms = 'S' and clicopiaendereco = 'T' "
                                    "and cliruaent = 'RUA DAS FLORES' and climuncodcob = 3550308 and cli_ie_ent = 'ISENTO' "
                                    "and clibloqobs = 'CLIENTE NAO ANALISADO PELO CREDITO' and cli_fun_cad = 760"),
                     codigo),
              1);
    // The creation itself writes the first row of the managerial log; the change below must add
    // its own.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from clidglog where clidglogcliparcod = :0"), codigo), 1);

    // a change: the plan must be there; a changed limit is logged rounded to a whole number
    dm.UsuarioEdicao = kUsuarioAna;
    // The user is set before this call, because Alterar takes the edit lock in that user's name.
    dm.Alterar();
    ASSERT_TRUE(dm.Editando());
    // Built from text, so the value is exactly 1234.56. The log must show 1235 while the customer
    // keeps the cents; the two checks that follow tell these apart.
    dm.QPapel.campo(QStringLiteral("clilim")).definirValor(QVariant::fromValue(Decimal::deTexto(u"1234.56")));
    dm.Gravar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from clidglog where clidglogcliparcod = :0 and clidgloglim = 1235"), codigo), 1);
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select clilim from cli where cliparcod = :0"), codigo)), Decimal::deTexto(u"1234.56"));
    // A lock that was given back may be stored as null or as 0, and coalesce accepts both.
    EXPECT_EQ(Contar(QStringLiteral("select coalesce(cliusuparcodalterando, 0) from cli where cliparcod = :0"), codigo), 0)
        << "the save gives the lock back";
}

// A customer with a branch or with an order may not be deleted, and one that others point to may
// not become a branch itself. Deleting a free customer removes the role and keeps the party.
TEST_F(ClienteTest, ExclusaoRecusadaEParceiroFica)
{
    const int matriz = novoCliente(QStringLiteral("MATRIZ"), QStringLiteral("16180339805"));
    const int filial = novoCliente(QStringLiteral("FILIAL"), QStringLiteral("27182818205"));
    const int comPedido = novoCliente(QStringLiteral("COM PEDIDO"), QStringLiteral("12345678909"));
    const int livre = novoCliente(QStringLiteral("LIVRE"), QStringLiteral("98765432100"));
    ExecutarComando(QStringLiteral("update cli set clista = 'F', cliparcodm = :0 where cliparcod = :1"), {matriz, filial});
    // The single value is bound to both places of :0, so the order gets the customer's code as its
    // own number.
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvcliparcod) values (:0, :0)"), comPedido);
    TDMCli dm(nullptr);
    const struct {
        int codigo;
        const char *mensagem;
    } recusas[] = {{matriz, "Exclusão Rejeitada. Cliente possui filial (is)!"},
                   {comPedido, "Exclusão Rejeitada. Cliente está sendo utilizado em Pedidos de Venda!"}};
    for (const auto &r : recusas) {
        dm.Abrir(r.codigo);
        try {
            // VerificarExclusao just checks and throws; the deletion is a separate call,
            // ExcluirPapel, so the two refused customers are not touched.
            dm.VerificarExclusao();
            ADD_FAILURE() << r.mensagem;
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(r.mensagem));
        }
    }
    // "Filial" refused for the head office of a branch
    dm.UsuarioEdicao = kUsuarioAna;
    dm.Abrir(matriz);
    dm.Alterar();
    resp.responder(QStringLiteral("OK"));
    // The rule sits on the field: assigning 'F' shows the message at once and then throws Abortar,
    // without waiting for a save. The answer is queued first because the message appears inside
    // definirValor.
    EXPECT_THROW(dm.QPapel.campo(QStringLiteral("clista")).definirValor(QStringLiteral("F")), Abortar);
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Este cliente não pode ser filial, pois é matriz de outro cliente."))) << resp.ultimoTexto().toStdString();
    // The change is given up before the module moves on to another customer.
    dm.Cancelar();

    dm.Abrir(livre);
    dm.ExcluirPapel();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cli where cliparcod = :0"), livre), 0);
    // The party must survive, since the same row can also serve as a promoter, employee or other
    // role.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcod = :0"), livre), 1);
}

// Imported registration data may overwrite the name, address and phone of a stored customer but
// must leave its document alone.
TEST_F(ClienteTest, DadosDaReceitaNaoTrocamODocumentoDeUmClienteGravado)
{
    const int codigo = novoCliente(QStringLiteral("NOME ANTIGO"), QStringLiteral("11.444.777/0001-61"));
    TDadosReceita r;
    // A different CNPJ on purpose: with the stored one, an import that replaced the document would
    // go unnoticed.
    r.cnpj = QStringLiteral("99.999.999/0001-91");
    r.nome = QStringLiteral("Nome Novo Ltda");
    r.fantasia = QStringLiteral("Novo");
    r.logradouro = QStringLiteral("Rua A");
    r.numero = QStringLiteral("10");
    r.telefone = QStringLiteral("(21) 2222-3333");
    r.cep = QStringLiteral("20.000-000");
    r.bairro = QStringLiteral("Centro");
    r.municipio = QStringLiteral("RIO DE JANEIRO");
    r.uf = QStringLiteral("RJ");
    // Day first: the text must be read as 1 February 2003, not 2 January.
    r.abertura = QStringLiteral("01/02/2003");
    TDMCli dm(nullptr);
    dm.UsuarioEdicao = kUsuarioAna;
    dm.Abrir(codigo);
    dm.Alterar();
    dm.ImportarDadosReceita(r);
    EXPECT_EQ(dm.QPar.campo(QStringLiteral("parcnpjcpf")).texto(), QStringLiteral("11444777000161"));
    EXPECT_EQ(dm.QPar.campo(QStringLiteral("pardes")).texto(), QStringLiteral("NOME NOVO LTDA"));
    // The imported data carries just a name and a state, and these must be resolved to the
    // municipality's code.
    EXPECT_EQ(dm.QPar.campo(QStringLiteral("parmuncod")).inteiro(), 3304557);
    // The phone comes as one text with the area code in brackets, which the import has to split
    // off.
    EXPECT_EQ(dm.QPar.campo(QStringLiteral("pardddfone")).texto(), QStringLiteral("21"));
    EXPECT_EQ(dm.QPar.campo(QStringLiteral("par_dt_abertura_sefaz")).dataHora().date(), QDate(2003, 2, 1));
    dm.Cancelar();
}

// Eight threads, each with its own connection and user, try to lock the same customer at about the
// same moment. A lock that read first and wrote afterwards could let two of them in; the test
// requires a single winner.
TEST_F(ClienteTest, TravaDeEdicaoAtomica)
{
    const int codigo = novoCliente(QStringLiteral("DISPUTADO"), QStringLiteral("11144477735"));
    // many users race for one customer: exactly one takes it
    constexpr int usuarios = 8;
    // Both counters are changed by several threads at once, hence atomic.
    std::atomic<int> vencedores{0}, prontos{0};
    std::vector<std::thread> corrida;
    // every workstation stays connected until all have tried: a lock whose holder is gone is free
    std::vector<std::unique_ptr<TBancoDados>> bancos(usuarios);
    // The vector of connections already has its full size, so each thread fills its own slot
    // without moving the others. The index is captured by value because the loop goes on changing
    // it while the threads run.
    for (int i = 0; i < usuarios; ++i) {
        corrida.emplace_back([&, i] {
            bancos[i] = BancoTeste::novaConexao(QStringLiteral("corrida%1").arg(i));
            // A starting line: each thread reports that it is connected and then waits for the
            // other seven, so slow connections do not spread the attempts out over time.
            ++prontos;
            while (prontos < usuarios) std::this_thread::yield();
            // The return value is 0 when the lock was taken, otherwise the code of the user who
            // holds it. The competing users are 9000 to 9007.
            if (TravarEdicaoCliente(codigo, 9000 + i, bancos[i].get()) == 0) ++vencedores;
        });
    }
    // The results are read after all threads have ended. The connections live on in bancos, so the
    // winner still counts as connected in the checks below.
    for (auto &t : corrida) t.join();
    EXPECT_EQ(vencedores.load(), 1);
    const int dono = Contar(QStringLiteral("select cliusuparcodalterando from cli where cliparcod = :0"), codigo);
    EXPECT_GE(dono, 9000);
    // Picks a user who is certainly not the holder: 9001 if 9000 won, otherwise 9000.
    EXPECT_FALSE(LiberarEdicaoCliente(codigo, dono == 9000 ? 9001 : 9000)) << "only the holder releases";
    EXPECT_TRUE(LiberarEdicaoCliente(codigo, dono));
}

// The lock is tied to the session that took it. Once that session is gone, the user code left in
// the row no longer keeps others out, so a crashed workstation does not block a customer.
TEST_F(ClienteTest, TravaDeEstacaoQueCaiuFicaLivre)
{
    const int codigo = novoCliente(QStringLiteral("ESTACAO CAIU"), QStringLiteral("52998224725"));
    auto caiu = BancoTeste::novaConexao(QStringLiteral("estacao_que_cai"));
    ASSERT_EQ(TravarEdicaoCliente(codigo, 9100, caiu.get()), 0);
    // Tried without naming a connection, so this attempt comes from another session than the
    // holder's. The answer 9100 is the holder's code.
    EXPECT_EQ(TravarEdicaoCliente(codigo, 9200), 9100) << "held while its workstation lives";
    // the workstation dies without releasing anything
    TConsulta qpid(QStringLiteral("select pg_backend_pid()"), caiu.get());
    // The query runs on the connection that is about to die, so the number it returns is that of
    // its own server process.
    qpid.abrir();
    const int pid = qpid.valor(0).toInt();
    // Sent from another connection. The second argument makes PostgreSQL wait up to 5000
    // milliseconds for the process to end, so the next attempt does not find it still alive.
    ExecutarComando(QStringLiteral("select pg_terminate_backend(:0, 5000)"), pid);
    caiu.reset();

    // the same user, on the next run, takes it again; two live runs still exclude each other
    auto volta = BancoTeste::novaConexao(QStringLiteral("estacao_volta"));
    // The same user in a new session. The row still names 9100, but its old session is dead, so
    // the lock is granted again and now belongs to this one.
    EXPECT_EQ(TravarEdicaoCliente(codigo, 9100, volta.get()), 0);
    EXPECT_EQ(TravarEdicaoCliente(codigo, 9200), 9100);
    // Read now, because the connection object is gone after the reset and the wait below needs its
    // number.
    const int sessaoVolta = volta->sessao();
    volta.reset();
    // another user, once that run is gone too (the server ends its backend just after)
    for (int i = 0; i < 100 && SelecionarValor(QStringLiteral("select f_sessao_viva(:0)"), sessaoVolta).toBool(); ++i) QTest::qWait(50);
    EXPECT_EQ(TravarEdicaoCliente(codigo, 9200), 0);
    EXPECT_EQ(Contar(QStringLiteral("select cliusuparcodalterando from cli where cliparcod = :0"), codigo), 9200);
}

// Cuts the connection in the middle of a save and requires three things: the error names the lost
// connection, the typed data stays in the data sets, and a second save with the same data leaves
// exactly one new party.
TEST_F(ClienteTest, ServidorCaiNoMeioDaGravacaoEODigitadoFica)
{
    // this workstation reaches the server through a relay the test can stop
    ProxyBanco rede;
    TBancoDados estacao(QStringLiteral("estacao_rede"));
    estacao.definirParametrosConexao(rede.parametrosConexao());
    estacao.conectar();
    // Puts the former default connection back even when FAIL leaves the test early. It is declared
    // after estacao and so destroyed before it, which keeps the default from pointing at a
    // destroyed connection.
    struct Volta {
        TBancoDados *anterior = TControleTransacao::ObterDatabase();
        ~Volta() { TControleTransacao::DefinirDatabase(anterior); }
    } volta;
    TControleTransacao::DefinirDatabase(&estacao);

    // Created after the default connection was switched, so that its work goes through the relay.
    TDMCli dm(nullptr);
    dm.UsuarioEdicao = kUsuarioAna;
    dm.Abrir(0);
    dm.Incluir();
    dm.QPar.campo(QStringLiteral("parcnpjcpf")).definirValor(QStringLiteral("52998224725"));
    completar(dm, QStringLiteral("CLIENTE DA QUEDA"));
    dm.QPar.campo(QStringLiteral("parcontricms")).definirValor(QStringLiteral("S"));
    dm.QPapel.campo(QStringLiteral("clicontcob")).definirValor(QStringLiteral("JOANA"));
    const int partes = Contar(QStringLiteral("select count(*) from par"));

    // the server stops as the customer row is being written
    rede.derrubarAoVer("insert into cli");
    // The relay is set to drop the link when it sees the text "insert into cli", so the failure
    // falls inside the save's transaction and not before it.
    try {
        dm.Gravar();
        FAIL() << "the save went through without the server";
    } catch (const ErroConexaoPerdida &e) {
        // C++ tries the handlers in order, so the one for the lost connection stands before the
        // general one. Landing in the general handler means a later error has replaced the real
        // cause.
        EXPECT_FALSE(e.mensagem().isEmpty());
    } catch (const Excecao &e) {
        FAIL() << "another error hid the lost connection: " << e.what();
    }
    // Confirms that the cut really took place, so the exception was not raised for some other
    // reason.
    EXPECT_TRUE(rede.derrubado());
    // Both data sets, party and customer, must still be inserting; if one had gone back to
    // browsing, the retry would store half of the customer.
    EXPECT_EQ(dm.QPar.estado(), EstadoDataSet::Insercao);
    EXPECT_EQ(dm.QPapel.estado(), EstadoDataSet::Insercao);
    for (const auto &[campo, valor] : {std::pair{"parcnpjcpf", "52998224725"}, std::pair{"pardes", "CLIENTE DA QUEDA"},
                                       std::pair{"parierg", "ISENTO"}, std::pair{"parrua", "RUA DAS FLORES"},
                                       std::pair{"parcontricms", "S"}, std::pair{"parfone", "33334444"}})
        EXPECT_EQ(dm.QPar.campo(QString::fromLatin1(campo)).texto(), QString::fromUtf8(valor)) << campo;
    EXPECT_EQ(dm.QPapel.campo(QStringLiteral("clicontcob")).texto(), QStringLiteral("JOANA"));
    EXPECT_EQ(dm.QPapel.campo(QStringLiteral("cliracod")).inteiro(), 1);
    EXPECT_EQ(dm.QPar.campo(QStringLiteral("parmuncod")).inteiro(), 3550308);

    // the server back: the same save goes through
    rede.religar();
    // The test calls neither conectar nor Incluir again, nor assigns any field: the save must work
    // with the state the failed attempt left.
    dm.Gravar();
    EXPECT_GT(dm.Codigo(), 0);
    // The checks that follow go through the former connection, so they see what was committed and
    // not just what the writing session sees.
    TControleTransacao::DefinirDatabase(volta.anterior);
    // One more and not two: the interrupted attempt must have left no party behind.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par")), partes + 1);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select clicontcob from cli where cliparcod = :0"), dm.Codigo())), QStringLiteral("JOANA"));
}

// The same rules seen from the window, with typed text and answered messages: an invalid document,
// a missing answer, a refusal by the database itself and finally a save that goes through.
TEST_F(ClienteTest, JanelaDigitadaGravaOuRecusa)
{
    QPointer<TFormCli> j = abrir<TFormCli>();
    j->DM->UsuarioEdicao = kUsuarioAna;
    Clicar(j, "tbNovo");
    EXPECT_EQ(TextoPainel(j, 1), QStringLiteral("Incluindo"));
    EXPECT_EQ(j->focusWidget(), j->DBEditParCNPJCPF);
    const int partes = Contar(QStringLiteral("select count(*) from par"));

    // an invalid CPF: the system's message, the edit goes back, nothing saved
    resp.responder(QStringLiteral("OK"));
    Digitar(j->DBEditParCNPJCPF, QStringLiteral("111.111.111-11"));
    // The document is validated on leaving its edit, so moving the focus is what brings up the
    // message.
    j->DBEditParIERG->setFocus();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe um CPF válido."))) << resp.ultimoTexto().toStdString();
    EXPECT_TRUE(j->DBEditParCNPJCPF->text().isEmpty());
    // The message took the activation away. Qt delivers focus events to the active window, so the
    // window has to be active again before more fields are entered and left.
    Reativar(j);
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    // With the document emptied by the refusal, the save stops on the ICMS question, and the
    // window stays in insertion.
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe se o cliente é contribuinte de ICMS."))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par")), partes);
    EXPECT_EQ(j->estadoAtual, tetInsercao);

    // a valid one, typed with the rest of the customer
    Reativar(j);
    j->DBEditParCNPJCPF->setFocus();
    Digitar(j->DBEditParCNPJCPF, QStringLiteral("314.159.265-90"));
    j->DBEditParIERG->setFocus();
    // Lets whatever was queued on leaving the document run before the rest is typed.
    QApplication::processEvents();
    digitarCliente(j.data(), "isento", "josé da silva", "zé");
    // a failure inside the save (the database refuses the customer row): the message, nothing
    // committed, the window keeps what was typed
    ExecutarComando(QStringLiteral("create or replace function f_teste_recusa() returns trigger language plpgsql as $$ begin "
                                   "if new.clicontcob = 'MARIA' then raise exception 'cliente recusado pelo teste'; end if; return new; end $$"));
    // The trigger refuses a customer whose collection contact is MARIA, which is what
    // digitarCliente types. The refusal thus comes from the server during the save, after the
    // window's own rules have passed.
    ExecutarComando(QStringLiteral("create trigger teste_recusa before insert on cli for each row execute function f_teste_recusa()"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("cliente recusado pelo teste")));
    // The party count must be unchanged: party and customer are saved in one transaction, and a
    // refused customer row takes the party with it.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par")), partes);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcnpjcpf = '31415926590'")), 0);
    EXPECT_EQ(j->estadoAtual, tetInsercao);
    // Typed as "josé da silva": the window keeps the text in capitals and without accents.
    EXPECT_EQ(j->DBEditParDes->text(), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(j->DBEditCliContCob->text(), QStringLiteral("MARIA"));
    ExecutarComando(QStringLiteral("drop trigger teste_recusa on cli"));
    Reativar(j);

    // With the trigger gone, the second save must work on what is already in the window; nothing
    // is typed again.
    Clicar(j, "tbGravar");
    EXPECT_EQ(j->estadoAtual, tetConsulta);
    const int codigo = j->DM->Codigo();
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcod = :0 and parcnpjcpf = '31415926590' and pardes = 'JOSE DA SILVA' "
                                    "and parcontricms = 'N'"),
                     codigo),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cli where cliparcod = :0 and cliruaent = 'RUA UM' and clicontcob = 'MARIA'"), codigo), 1);
    EXPECT_EQ(j->EditMunDes->text(), QStringLiteral("SAO PAULO"));
    delete j;
}

// Two windows play two workstations on one customer. The lock must stop the second user from
// changing or deleting, and must go back when the first user gives up the change.
TEST_F(ClienteTest, DoisUsuariosNoMesmoCliente)
{
    const int codigo = novoCliente(QStringLiteral("CLIENTE COMUM"), QStringLiteral("22233344405"));
    QPointer<TFormCli> primeira = abrir<TFormCli>();
    primeira->DM->UsuarioEdicao = kUsuarioAna;
    primeira->DM->Abrir(codigo);
    Clicar(primeira, "tbAlterar");
    EXPECT_EQ(primeira->estadoAtual, tetAlteracao);
    // The lock is in the table as soon as the change begins, long before a save, so other users
    // can see it.
    EXPECT_EQ(Contar(QStringLiteral("select cliusuparcodalterando from cli where cliparcod = :0"), codigo), kUsuarioAna);
    EXPECT_TRUE(primeira->DBEditParCNPJCPF->isReadOnly()) << "a stored valid document is not changed";
    // the first user's window goes away from the registry of open windows for the second one
    FormCli = nullptr;

    // the second user: told who holds it, stays consulting
    QPointer<TFormCli> segunda = abrir<TFormCli>();
    segunda->DM->UsuarioEdicao = kUsuarioBeto;
    segunda->DM->Abrir(codigo);
    resp.responder(QStringLiteral("OK"));
    Clicar(segunda, "tbAlterar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Este cliente não pode ser alterado pois já está sendo pelo usuário :ANA VENDAS!"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(segunda->estadoAtual, tetConsulta);
    // nor may it be deleted meanwhile
    resp.responder(QStringLiteral("OK"));
    // Deleting checks the same lock, or the second user could remove the customer under the first
    // one's open change.
    Clicar(segunda, "tbExcluir");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Exclusão Rejeitada. Cliente está sendo manipulado pelo usuário :ANA VENDAS!"))) << resp.ultimoTexto().toStdString();
    // closing the second window leaves the first one's lock alone
    segunda->close();
    // If closing had already destroyed the window, the QPointer would be null, and deleting null
    // does nothing.
    delete segunda;
    // Closing must release just a lock that the window itself holds, and this one was refused.
    EXPECT_EQ(Contar(QStringLiteral("select cliusuparcodalterando from cli where cliparcod = :0"), codigo), kUsuarioAna);

    // the first one gives it back when it gives up the change
    FormCli = primeira;
    Reativar(primeira);
    resp.responder(QStringLiteral("Sim"));
    QTest::keyClick(primeira, Qt::Key_Escape);
    EXPECT_EQ(primeira->estadoAtual, tetConsulta);
    EXPECT_EQ(Contar(QStringLiteral("select coalesce(cliusuparcodalterando, 0) from cli where cliparcod = :0"), codigo), 0);
    delete primeira;
}

// The lookup runs in the background after a postal code is left. A local HTTP server plays the
// service for the found and the unknown code, and an unreachable one plays the failure.
TEST_F(ClienteTest, CEPPreencheEnderecoOuAvisa)
{
    ServidorHttpStub stub;
    // The service address is read from the user settings, so they are set before the first lookup.
    GravarRegistroUsuario(ChaveServidorCEP, stub.base());
    // Shorter than the 5000 milliseconds waited below, so a lookup that times out still ends
    // within the wait and reports its failure.
    GravarRegistroUsuario(ChaveTempoLimiteCEP, QStringLiteral("3000"));
    stub.definir(QStringLiteral("/ws/01001000/xml/"),
                 RespostaStub::texto("<?xml version=\"1.0\" encoding=\"UTF-8\"?><xmlcep><cep>01001-000</cep><logradouro>Praça da Sé</logradouro>"
                                     "<bairro>Sé</bairro><localidade>São Paulo</localidade><uf>SP</uf><ibge>3550308</ibge></xmlcep>",
                                     "application/xml"));
    // An unknown code arrives as a normal reply whose body holds an erro element, so the lookup
    // must read the body to notice it.
    stub.definir(QStringLiteral("/ws/99999999/xml/"),
                 RespostaStub::texto("<?xml version=\"1.0\"?><xmlcep><erro>true</erro></xmlcep>", "application/xml"));

    QPointer<TFormCli> j = abrir<TFormCli>();
    Clicar(j, "tbNovo");
    // Connected before any postal code is left; a signal sent earlier would be missed.
    QSignalSpy concluida(j.data(), &TFormCli::consultaCEPConcluida);

    // found: street, district and municipality of the commercial address
    j->DBEditParCEP->setFocus();
    Digitar(j->DBEditParCEP, QStringLiteral("01001000"));
    j->DBEditParRua->setFocus();
    // wait runs the event loop, which the network reply needs in order to arrive. ASSERT, because
    // takeFirst on an empty list is not allowed.
    ASSERT_TRUE(concluida.wait(5000));
    // takeFirst also removes the entry, so the next check reads the result of its own lookup.
    EXPECT_TRUE(concluida.takeFirst().at(0).toBool());
    // Text from the service is put in capitals but keeps its accents, unlike the name typed in the
    // window test above.
    EXPECT_EQ(j->DM->QPar.campo(QStringLiteral("parrua")).texto(), QStringLiteral("PRAÇA DA SÉ"));
    EXPECT_EQ(j->DM->QPar.campo(QStringLiteral("parmuncod")).inteiro(), 3550308);
    EXPECT_EQ(j->EditMunDes->text(), QStringLiteral("SAO PAULO"));

    // unknown CEP: the message, the typed delivery address stays as it was
    j->DBEditCliBaiEnt->setFocus();
    // Typed before the lookup that fails, to show that a failure does not wipe what is already in
    // the address.
    Digitar(j->DBEditCliBaiEnt, QStringLiteral("vila nova"));
    j->DBEditCliCEPEnt->setFocus();
    Digitar(j->DBEditCliCEPEnt, QStringLiteral("99999999"));
    // Queued before the focus moves: the message is shown once the reply arrives, during the wait.
    resp.responder(QStringLiteral("OK"));
    j->DBEditCliRuaEnt->setFocus();
    ASSERT_TRUE(concluida.wait(5000));
    EXPECT_FALSE(concluida.takeFirst().at(0).toBool());
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Cep não encontrado."))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(j->DM->QPapel.campo(QStringLiteral("clibaient")).texto(), QStringLiteral("VILA NOVA"));
    EXPECT_TRUE(j->DM->QPapel.campo(QStringLiteral("cliruaent")).texto().isEmpty());

    // the service is gone: a message, nothing changes
    Reativar(j);
    // No service is expected on this local port, so the connection itself fails. The message must
    // differ from the one for an unknown postal code.
    GravarRegistroUsuario(ChaveServidorCEP, QStringLiteral("http://127.0.0.1:1"));
    j->DBEditCliCEPCob->setFocus();
    Digitar(j->DBEditCliCEPCob, QStringLiteral("01001000"));
    resp.responder(QStringLiteral("OK"));
    j->DBEditCliRuaCob->setFocus();
    ASSERT_TRUE(concluida.wait(5000));
    EXPECT_FALSE(concluida.takeFirst().at(0).toBool());
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Não foi possível consultar o CEP.")));
    EXPECT_TRUE(j->DM->QPapel.campo(QStringLiteral("cliruacob")).texto().isEmpty());

    resp.responder(QStringLiteral("Sim"));
    QTest::keyClick(j, Qt::Key_Escape);
    delete j;

    // municipalities keyed by the register's own code find the service's IBGE code too
    ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla, muncodibge) values (9001, 'CAMPINAS', 'SP', 3509502) "
                                   "on conflict do nothing"));
    // Row 9001 has its own code and carries the IBGE code in muncodibge; the lookup must return
    // the register's code, 9001, not the one it was given.
    EXPECT_EQ(MunicipioPorIBGE(QStringLiteral("3509502"), QStringLiteral("Campinas"), QStringLiteral("SP")), 9001);
    EXPECT_EQ(MunicipioPorIBGE(QStringLiteral("3550308"), QStringLiteral("São Paulo"), QStringLiteral("SP")), 3550308);
    // Without an IBGE code the name and the state decide, and the match must not depend on upper
    // or lower case.
    EXPECT_EQ(MunicipioPorIBGE(QString(), QStringLiteral("Rio de Janeiro"), QStringLiteral("RJ")), 3304557);
}

} // namespace
