// The customer's child registers without the window: the ordering rules of charge types and
// references, the panel checks, the price book of each company, and the save of every child
// table inside the customer's own transaction.
#include "registers/parties/FilhosClienteTeste.h"

#include "framework/data/ErroDataSet.h"
#include "framework/core/Excecao.h"

namespace {

class FilhosClienteTest : public FilhosClienteTeste {};

TEST_F(FilhosClienteTest, TiposDeCobrancaMudamDeLugarERenumeram)
{
    // 11 = A, 12 = B, 13 = C
    struct Caso {
        const char *nome;
        QStringList iniciais;               // stored "code:seq"
        std::function<void(TFilhosCliente &)> passo;
        QStringList esperado;               // "code:seq" in grid order
    } casos[] = {
        {"new C typed as 1 goes after A", {"11:1", "12:2"}, [](TFilhosCliente &f) { f.GravarTipoCobranca(QStringLiteral("13"), QStringLiteral("1")); },
         {"11:1", "13:2", "12:3"}},
        {"C moved from 3 to 1 is first", {"11:1", "12:2", "13:3"}, [](TFilhosCliente &f) { f.GravarTipoCobranca(QStringLiteral("13"), QStringLiteral("1")); },
         {"13:1", "11:2", "12:3"}},
        {"A moved from 1 to 3 is last", {"11:1", "12:2", "13:3"}, [](TFilhosCliente &f) { f.GravarTipoCobranca(QStringLiteral("11"), QStringLiteral("3")); },
         {"12:1", "13:2", "11:3"}},
        {"deleting B closes the gap", {"11:1", "12:2", "13:3"},
         [](TFilhosCliente &f) {
             ASSERT_TRUE(f.LocalizarTipoCobranca(QStringLiteral("12")));
             f.ExcluirTipoCobranca();
         },
         {"11:1", "13:2"}},
        {"a new one at the end", {}, [](TFilhosCliente &f) { f.GravarTipoCobranca(QStringLiteral("14"), QStringLiteral("7")); }, {"14:1"}},
    };
    for (Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const int codigo = clienteGravado(QStringLiteral("*"));
        for (const QString &t : c.iniciais)
            ExecutarComando(QStringLiteral("insert into clitc (clitccliparcod, clitctccod, clitcseq) values (:0, :1, :2)"),
                            {codigo, t.section(u':', 0, 0).toInt(), t.section(u':', 1, 1).toInt()});
        TDMCli dm(nullptr);
        alterar(dm, codigo);
        EXPECT_FALSE(dm.Filhos.TiposCobrancaAlterados());
        c.passo(dm.Filhos);
        EXPECT_EQ(tipos(dm.Filhos.QueryCliTC), c.esperado);
        EXPECT_TRUE(dm.Filhos.TiposCobrancaAlterados());
        dm.Gravar();
        QStringList gravados;
        for (const QString &l : linhas(QStringLiteral("select clitctccod, clitcseq from clitc where clitccliparcod = :0 order by clitcseq"), codigo))
            gravados << QString(l).replace(u' ', u':');
        EXPECT_EQ(gravados, c.esperado);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from clidglog where clidglogcliparcod = :0 and clidglogtc = 'S'"), codigo), 1)
            << "a change of the charge types is logged";
    }
}

TEST_F(FilhosClienteTest, ReferenciasTomamSuaPosicaoComoNumero)
{
    const int codigo = clienteGravado(QStringLiteral("*"));
    ExecutarComando(QStringLiteral("insert into clir (clircliparcod, clircod, clirtipo, clircontato) values (:0, 1, 'C', 'LOJA A'), (:0, 2, 'P', 'JOAO')"),
                    codigo);
    TDMCli dm(nullptr);
    alterar(dm, codigo);
    TFilhosCliente &f = dm.Filhos;
    auto referencia = [](const char *tipo, const char *contato) {
        return QVariantMap{{QStringLiteral("clirtipo"), QString::fromLatin1(tipo)}, {QStringLiteral("clircontato"), QString::fromLatin1(contato)}};
    };
    // a personal one becomes number 3, whatever was typed
    f.GravarReferencia(QStringLiteral("9"), referencia("P", "MARIA"));
    EXPECT_EQ(referencias(f.QueryCliR), (QStringList{"1C LOJA A", "2P JOAO", "3P MARIA"}));
    // a commercial one goes among the commercial ones; the personal ones move down
    f.GravarReferencia(QStringLiteral("0"), referencia("C", "LOJA B"));
    EXPECT_EQ(referencias(f.QueryCliR), (QStringList{"1C LOJA A", "2C LOJA B", "3P JOAO", "4P MARIA"}));
    // an existing number changes that reference
    f.GravarReferencia(QStringLiteral("3"), referencia("P", "JOAO SILVA"));
    EXPECT_EQ(referencias(f.QueryCliR)[2], QStringLiteral("3P JOAO SILVA"));
    // deleting number 1 renumbers the rest from 1
    ASSERT_TRUE(f.LocalizarReferencia(QStringLiteral("1")));
    f.ExcluirReferencia();
    EXPECT_EQ(referencias(f.QueryCliR), (QStringList{"1C LOJA B", "2P JOAO SILVA", "3P MARIA"}));
    EXPECT_THROW(f.GravarReferencia(QString(), referencia("C", "X")), ErroDataSet);

    dm.Gravar();
    EXPECT_EQ(linhas(QStringLiteral("select clircod, clirtipo, clircontato from clir where clircliparcod = :0 order by clircod"), codigo),
              (QStringList{"1 C LOJA B", "2 P JOAO SILVA", "3 P MARIA"}));
}

TEST_F(FilhosClienteTest, ChecagensDosPaineis)
{
    const int codigo = clienteGravado(QStringLiteral("*"));
    TDMCli dm(nullptr);
    alterar(dm, codigo);
    TFilhosCliente &f = dm.Filhos;
    struct Caso {
        std::function<void()> passo;
        const char *mensagem, *campo;
    } casos[] = {
        {[&] { f.GravarBanco(QString(), QStringLiteral("1"), QStringLiteral("2"), {}, {}, {}); }, "Informe o Banco.", "clibanbancod"},
        {[&] { f.GravarBanco(QStringLiteral("237"), QString(), QStringLiteral("2"), {}, {}, {}); }, "Informe a Agência.", "clibanag"},
        {[&] { f.GravarBanco(QStringLiteral("237"), QStringLiteral("1"), QStringLiteral(" "), {}, {}, {}); }, "Informe a Conta Corrente.", "clibancc"},
        {[&] { f.GravarProtecao(QString(), QStringLiteral("OBS")); }, "Informe o Código.", "clipcredpcredcod"},
        {[&] { f.GravarSocio(QString(), QStringLiteral("ANA"), {}); }, "Informe o CPF do Sócio.", "clisoccpf"},
        {[&] { f.GravarSocio(QStringLiteral("123.456.789-00"), QStringLiteral("ANA"), {}); }, "Informe CPF válido.", "clisoccpf"},
        {[&] { f.GravarSocio(QString::fromUtf8("314.159.265-90５"), QStringLiteral("ANA"), {}); }, "Informe CPF válido.", "clisoccpf"},
        {[&] { f.GravarSocio(QStringLiteral("314.159.265-9x0"), QStringLiteral("ANA"), {}); }, "Informe CPF válido.", "clisoccpf"},
        {[&] { f.GravarSocio(QStringLiteral("000.000.000-00"), QStringLiteral("ANA"), {}); }, "Informe CPF válido.", "clisoccpf"},
        {[&] { f.GravarSocio(QStringLiteral("314.159.265-90"), QStringLiteral(" "), {}); }, "Informe o nome do Sócio.", "clisocdes"},
        {[&] { f.GravarTipoCobranca(QString(), QStringLiteral("1")); }, "Informe o código.", "clitctccod"},
        {[&] { f.GravarTipoCobranca(QStringLiteral("11"), QString()); }, "Informe a sequência.", "clitcseq"},
        {[&] { f.GravarPlanoEspecial(QString()); }, "Informe o plano de pagamento.", "cliplpgplpgcod"},
    };
    for (Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        try {
            c.passo();
            ADD_FAILURE() << "accepted";
        } catch (const ErroDataSet &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.mensagem));
            ASSERT_TRUE(e.campo());
            EXPECT_EQ(e.campo()->nome(), QString::fromLatin1(c.campo));
        }
    }
    for (const TDataSet *ds : {&f.QueryCliBan, &f.QueryCliPCred, &f.QueryCliSoc, &f.QueryCliTC, &f.QCliPlPg}) {
        EXPECT_TRUE(ds->vazio()) << ds->nome.toStdString();
        EXPECT_FALSE(ds->editando()) << ds->nome.toStdString();
    }

    // the partner's CPF as digits; a bank found again by its code is changed, not repeated
    f.GravarSocio(QStringLiteral("314.159.265-90"), QStringLiteral("ANA"), QDate(1980, 5, 17));
    f.GravarBanco(QStringLiteral("237"), QStringLiteral("0001"), QStringLiteral("123"), {}, {}, {});
    f.GravarBanco(QStringLiteral("0237"), QStringLiteral("0002"), QStringLiteral("456"), {}, QStringLiteral("GERENTE"), QStringLiteral("OBS"));
    EXPECT_EQ(f.QueryCliBan.quantidadeRegistros(), 1);
    EXPECT_EQ(f.QueryCliBan.campo(QStringLiteral("CliBanDes")).texto(), QStringLiteral("BRADESCO"));

    // special plans: stamped when inserted, and when confirmed again
    f.GravarPlanoEspecial(QStringLiteral("5"));
    EXPECT_EQ(f.QCliPlPg.campo(QStringLiteral("cliplpgacao")).texto(), QStringLiteral("Insercao de plano"));
    EXPECT_EQ(f.QCliPlPg.campo(QStringLiteral("cliplpgcadusuparcod")).inteiro(), kUsuario);
    EXPECT_FALSE(f.QCliPlPg.campo(QStringLiteral("cliplpgcadhorario")).nulo());
    EXPECT_TRUE(f.QCliPlPg.campo(QStringLiteral("cliplpgalthorario")).nulo());
    f.GravarPlanoEspecial(QStringLiteral("5"));
    EXPECT_EQ(f.QCliPlPg.quantidadeRegistros(), 1);
    EXPECT_EQ(f.QCliPlPg.campo(QStringLiteral("cliplpgacao")).texto(), QStringLiteral("Alteracao de plano"));
    EXPECT_EQ(f.QCliPlPg.campo(QStringLiteral("cliplpgaltusuparcod")).inteiro(), kUsuario);

    // alternative representatives: a second confirmation offers the removal
    EXPECT_TRUE(f.AlternarVendedorAlternativo(780));
    resp.responder(QStringLiteral("Não"));
    EXPECT_FALSE(f.AlternarVendedorAlternativo(780));
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("R.C.A. alternativo já cadastrado. Deseja excluí-lo?"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(f.QueryCliRCA.quantidadeRegistros(), 1);
    EXPECT_TRUE(f.AlternarVendedorAlternativo(781));
    resp.responder(QStringLiteral("Sim"));
    EXPECT_TRUE(f.AlternarVendedorAlternativo(780));
    EXPECT_EQ(f.QueryCliRCA.quantidadeRegistros(), 1);

    dm.Gravar();
    EXPECT_EQ(linhas(QStringLiteral("select clisoccpf, clisocdes, clisocdnasc from clisoc where clisoccliparcod = :0"), codigo),
              (QStringList{"31415926590 ANA 1980-05-17"}));
    EXPECT_EQ(linhas(QStringLiteral("select clibanbancod, clibanag, clibancc, clibancontato from cliban where clibancliparcod = :0 and clibanid > 0"), codigo),
              (QStringList{"237 0002 456 GERENTE"}));
    EXPECT_EQ(linhas(QStringLiteral("select clircarcaparcod from clirca where clircacliparcod = :0"), codigo), (QStringList{"781"}));
    EXPECT_EQ(linhas(QStringLiteral("select cliplpgplpgcod, cliplpgacao from cliplpg where cliplpgcliparcod = :0"), codigo),
              (QStringList{"5 Alteracao de plano"}));
}

TEST_F(FilhosClienteTest, LivroPorEmpresa)
{
    const int codigo = clienteGravado(QStringLiteral("*"));
    ExecutarComando(QStringLiteral("update par set parmuncod = 3304557 where parcod = :0"), codigo);   // registered in RJ
    ExecutarComando(QStringLiteral("insert into clilp (clilpcliparcod, clilpempparcod, clilplpcod, clilpacao) values (:0, 700, 31, 'ANTIGO'), "
                                   "(:0, 701, 32, 'ANTIGO')"),
                    codigo);
    auto livros = [&] { return linhas(QStringLiteral("select clilpempparcod, clilplpcod, clilpacao from clilp where clilpcliparcod = :0 order by 1"), codigo); };
    auto livroDaEmpresa = [](TFilhosCliente &f, int empresa) -> TCampo & {
        EXPECT_TRUE(f.QCliLP.localizar(QStringLiteral("empparcod"), empresa));
        f.QCliLP.editar();
        return f.QCliLP.campo(QStringLiteral("lpcod"));
    };
    {
        // untouched books: the rows stay as they are
        TDMCli dm(nullptr);
        alterar(dm, codigo);
        EXPECT_EQ(dm.Filhos.QCliLP.quantidadeRegistros(), 2) << "one row per company";
        dm.QPapel.campo(QStringLiteral("clicontato")).definirValor(QStringLiteral("OUTRO"));
        dm.Gravar();
        EXPECT_EQ(livros(), (QStringList{"700 31 ANTIGO", "701 32 ANTIGO"}));
    }
    {
        // touching one rewrites every row of the customer; a book of another company is refused
        TDMCli dm(nullptr);
        alterar(dm, codigo);
        TCampo &livro = livroDaEmpresa(dm.Filhos, 700);
        EXPECT_THROW(livro.definirValor(32), ErroDataSet) << "company 701's book";
        EXPECT_THROW(livro.definirValor(33), ErroDataSet) << "not of the delivery state";
        EXPECT_EQ(livro.inteiro(), 31);
        livro.definirValor(34);
        EXPECT_EQ(dm.Filhos.QCliLP.campo(QStringLiteral("lpdes")).texto(), QStringLiteral("OUTRO RJ"));
        // registered in SP now: not the books' state (RJ)
        dm.QPar.campo(QStringLiteral("parmuncod")).definirValor(3550308);
        try {
            dm.Gravar();
            ADD_FAILURE() << "saved";
        } catch (const ErroDataSet &e) {
            EXPECT_EQ(e.mensagem(), QStringLiteral("A UF do Livro é diferente da UF de cadastro.\r\nLivro      : OUTRO RJ\r\nUF Livro   : RJ\r\n"
                                                   "UF Cadastro: SP"));
            EXPECT_EQ(e.campo(), &dm.QPapel.campo(QStringLiteral("clilpcod")));
        }
        EXPECT_EQ(livros(), (QStringList{"700 31 ANTIGO", "701 32 ANTIGO"}));
        dm.QPar.campo(QStringLiteral("parmuncod")).definirValor(3304557);
        dm.Gravar();
        EXPECT_EQ(livros(), (QStringList{"700 34 INSERÇÃO DE CLILP", "701 32 INSERÇÃO DE CLILP"}));
    }
    {
        // a book that is no longer its company's stops the save
        ExecutarComando(QStringLiteral("update lp set lpempparcod = 701 where lpcod = 34"));
        TDMCli dm(nullptr);
        alterar(dm, codigo);
        try {
            dm.Gravar();
            ADD_FAILURE() << "saved";
        } catch (const ErroDataSet &e) {
            EXPECT_EQ(e.mensagem(), QStringLiteral("o livro selecionado não esta disponível para a empresa"));
        }
        EXPECT_TRUE(dm.Editando());
        dm.Cancelar();
    }
    {
        // without a delivery municipality no book can be chosen
        const int semEntrega = clienteGravado(QStringLiteral("*"), "");
        TDMCli dm(nullptr);
        alterar(dm, semEntrega);
        TCampo &livro = livroDaEmpresa(dm.Filhos, 700);
        resp.responder(QStringLiteral("OK"));
        EXPECT_THROW(livro.definirValor(31), Abortar);
        EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Primeiro selecione o município de entrega."))) << resp.ultimoTexto().toStdString();
        EXPECT_TRUE(livro.nulo());
        dm.Cancelar();
    }
}

TEST_F(FilhosClienteTest, NovoClienteComFilhosNumaTransacao)
{
    TDMCli dm(nullptr);
    dm.UsuarioEdicao = kUsuario;
    dm.PodeAlterarDadosGerenciais = true;
    dm.Abrir(0);
    dm.Incluir();
    auto par = [&](const char *c, const QVariant &v) { dm.QPar.campo(QString::fromLatin1(c)).definirValor(v); };
    auto cli = [&](const char *c, const QVariant &v) { dm.QPapel.campo(QString::fromLatin1(c)).definirValor(v); };
    par("parcnpjcpf", QStringLiteral("27182818205"));
    for (const auto &[c, v] : std::initializer_list<std::pair<const char *, QVariant>>{
             {"pardes", QStringLiteral("NOVO")}, {"parfan", QStringLiteral("NOVO")}, {"parierg", QStringLiteral("ISENTO")},
             {"parrua", QStringLiteral("RUA")}, {"parbai", QStringLiteral("BAIRRO")}, {"parmuncod", 3304557}, {"parcep", QStringLiteral("20000000")},
             {"pardddfone", QStringLiteral("21")}, {"parfone", QStringLiteral("22223333")}, {"parpaiscod", 1058}, {"parcontricms", QStringLiteral("N")}})
        par(c, v);
    cli("cliracod", 1);
    cli("cliloccod", 1);
    cli("clicontcob", QStringLiteral("ANA"));
    cli("climuncodent", 3304557);   // the books offered are those of the delivery state
    dm.Repeticao = TRepeticaoEndereco::EntregaECobranca;

    TFilhosCliente &f = dm.Filhos;
    f.GravarSocio(QStringLiteral("31415926590"), QStringLiteral("SOCIO"), {});
    f.GravarReferencia(QStringLiteral("1"), {{QStringLiteral("clirtipo"), QStringLiteral("P")}, {QStringLiteral("clircontato"), QStringLiteral("PESSOA")}});
    f.GravarReferencia(QStringLiteral("0"), {{QStringLiteral("clirtipo"), QStringLiteral("C")}, {QStringLiteral("clircontato"), QStringLiteral("LOJA")}});
    f.GravarBanco(QStringLiteral("1"), QStringLiteral("RUIM"), QStringLiteral("99"), {}, {}, {});
    f.GravarProtecao(QStringLiteral("2"), QStringLiteral("CONSULTADO"));
    f.GravarTipoCobranca(QStringLiteral("12"), QStringLiteral("1"));
    f.AlternarVendedorAlternativo(781);
    f.GravarPlanoEspecial(QStringLiteral("5"));
    ASSERT_TRUE(f.QCliLP.localizar(QStringLiteral("empparcod"), 700));
    f.QCliLP.editar();
    f.QCliLP.campo(QStringLiteral("lpcod")).definirValor(31);
    f.QCliLP.gravar();
    f.QCliEnd.acrescentar();
    for (const auto &[c, v] : std::initializer_list<std::pair<const char *, QVariant>>{
             {"cliendseq", 1}, {"cliendtipo", QStringLiteral("E")}, {"cliendrua", QStringLiteral("RUA B")}, {"cliendbai", QStringLiteral("CENTRO")},
             {"cliendmuncod", 3550308}, {"cliendloccod", 1}})
        f.QCliEnd.campo(QString::fromLatin1(c)).definirValor(v);
    f.QCliEnd.gravar();

    // the database refuses one child row: nothing of the customer is written, all stays typed
    ExecutarComando(QStringLiteral("alter table cliban add constraint teste_agencia check (clibanag <> 'RUIM')"));
    const char *const filhas[] = {"par", "cli", "clisoc", "clir", "cliban", "clipcred", "clitc", "clirca", "cliplpg", "clilp", "cliend"};
    QList<int> antes;
    for (const char *tabela : filhas) antes << Contar(QStringLiteral("select count(*) from ") + QString::fromLatin1(tabela));
    EXPECT_THROW(dm.Gravar(), Excecao);
    for (int i = 0; i < antes.size(); ++i)
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from ") + QString::fromLatin1(filhas[i])), antes[i]) << filhas[i];
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcnpjcpf = '27182818205'")), 0);
    EXPECT_TRUE(dm.Inserindo());
    EXPECT_EQ(referencias(f.QueryCliR), (QStringList{"1C LOJA", "2P PESSOA"}));
    EXPECT_EQ(f.QueryCliBan.quantidadeRegistros(), 1);
    EXPECT_EQ(f.QCliEnd.quantidadeRegistros(), 1);

    // corrected, the same save writes the customer with every child row under its new code
    f.GravarBanco(QStringLiteral("1"), QStringLiteral("0001"), QStringLiteral("99"), {}, {}, {});
    dm.Gravar();
    const int codigo = dm.Codigo();
    ASSERT_GT(codigo, 0);
    struct Tabela {
        const char *tabela, *coluna;
        int linhas;
    } tabelas[] = {{"clisoc", "clisoccliparcod", 1}, {"clir", "clircliparcod", 2},       {"cliban", "clibancliparcod", 1},
                   {"clipcred", "clipcredcliparcod", 1}, {"clitc", "clitccliparcod", 1}, {"clirca", "clircacliparcod", 1},
                   {"cliplpg", "cliplpgcliparcod", 1}, {"clilp", "clilpcliparcod", 1},   {"cliend", "cliendcliparcod", 1}};
    for (const Tabela &t : tabelas)
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from %1 where %2 = :0").arg(QString::fromLatin1(t.tabela), QString::fromLatin1(t.coluna)), codigo),
                  t.linhas)
            << t.tabela;
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cliend where cliendcliparcod = :0 and cliendcod > 0 and cliendrua = 'RUA B'"), codigo), 1);
    // the reopened customer shows its children as stored
    EXPECT_EQ(referencias(f.QueryCliR), (QStringList{"1C LOJA", "2P PESSOA"}));
    EXPECT_FALSE(f.QueryCliBan.atualizacoesPendentes());

    // deleting the customer takes every child row with it
    ExecutarComando(QStringLiteral("alter table cliban drop constraint teste_agencia"));
    dm.ExcluirPapel();
    for (const Tabela &t : tabelas)
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from %1 where %2 = :0").arg(QString::fromLatin1(t.tabela), QString::fromLatin1(t.coluna)), codigo), 0)
            << t.tabela;
}

} // namespace
