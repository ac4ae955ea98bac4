/*
 * Runs the CEP, address and CNPJ lookups against a local HTTP stub and checks what their answers
 * do to a form. Each test defines the replies by path, starts a lookup, waits for its handler and
 * then applies the result to an address or party record. The set-up writes the stub's address and
 * the time limits to the user's registry settings, which the lookups read, so it has to come
 * before the first request. Failures come back as a result with a message, except a malformed CEP,
 * which throws before anything is sent.
 */
#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "framework/session/RegistroWindows.h"
#include "registers/parties/party/BuscadorEndereco.h"
#include "registers/parties/party/ConsultaCEP.h"
#include "registers/parties/party/ConsultaCNPJ.h"
#include "registers/parties/geography/Municipios.h"
#include "registers/parties/party/PreenchimentoEndereco.h"
#include "support/BancoTeste.h"
#include "support/Espera.h"
#include "support/ServidorHttpStub.h"

namespace {

class ServicosEnderecoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // Names with accents and in upper case, so the tests can match the services' "São Paulo"
        // and "BELO HORIZONTE" to a municipality code.
        ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values "
                                       "(3550308, 'SÃO PAULO', 'SP'), (3304557, 'RIO DE JANEIRO', 'RJ'), (3106200, 'BELO HORIZONTE', 'MG')"));
        GravarRegistroUsuario(ChaveServidorCEP, stub.base());
        // This address is stored with a final slash and the other two without; the stub still has
        // to see a path with a single one, such as /web_cep.php.
        GravarRegistroUsuario(ChaveServidorBuscadorEndereco, stub.base() + u'/');
        GravarRegistroUsuario(ChaveServidorCNPJ, stub.base());
        // answered requests never get near this; the time-out cases lower it
        GravarRegistroUsuario(ChaveTempoLimiteCEP, QStringLiteral("5000"));
        GravarRegistroUsuario(ChaveTempoLimiteCNPJ, QStringLiteral("5000"));
    }

    // Starts a lookup and waits for its handler.
    template <typename R, typename F>
    R aguardar(F iniciar)
    {
        // Turns an asynchronous lookup into a plain call: iniciar receives the handler, which
        // stores the result and ends the wait.
        Espera espera;
        R r;
        // The handler writes to the locals above by reference, so it is valid only until this
        // method returns.
        iniciar([&](const R &x) {
            r = x;
            espera.pronto();
        });
        // Not a fatal check: if the handler does not come in time the test is marked as failed and
        // goes on with an empty result.
        EXPECT_TRUE(espera.aguardar());
        return r;
    }
    TResultadoCEP consultarCEP(const QString &cep)
    {
        // The type has to be named, because it cannot be deduced from a lambda. pronto is the
        // handler made by aguardar, passed on unchanged.
        return aguardar<TResultadoCEP>([&](auto pronto) { ConsultarCEP(cep, &contexto, pronto); });
    }
    TBuscadorEndereco buscar(int cep)
    {
        return aguardar<TBuscadorEndereco>([&](auto pronto) { BuscarEndereco(cep, &contexto, pronto); });
    }
    TResultadoCNPJ consultarCNPJ(const QString &cnpj)
    {
        return aguardar<TResultadoCNPJ>([&](auto pronto) { ConsultarCNPJ(cnpj, &contexto, pronto); });
    }

    ServidorHttpStub stub;
    // Passed to each lookup as its context object. As it is declared after the stub, it is
    // destroyed before it.
    QObject contexto;
};

// Mixed case and accents are deliberate: they show whether the text is raised to upper case or
// kept when it is applied.
const QByteArray XmlSe = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xmlcep>\n  <cep>01001-000</cep>\n  <logradouro>Praça da Sé</logradouro>\n"
                         "  <complemento>lado ímpar</complemento>\n  <bairro>Sé</bairro>\n  <localidade>São Paulo</localidade>\n  <uf>SP</uf>\n"
                         "  <ibge>3550308</ibge>\n</xmlcep>";

TEST(ValidarCEP, OitoDigitos)
{
    EXPECT_EQ(ValidarCEP(QStringLiteral("01001-000")), QStringLiteral("01001000"));
    EXPECT_EQ(ValidarCEP(QStringLiteral(" 01001000 ")), QStringLiteral("01001000"));
    EXPECT_EQ(ValidarCEP(QStringLiteral("01.001-000")), QStringLiteral("01001000"));
    struct Caso {
        const char *cep;
        const char *mensagem;
    };
    // The digits are counted once the punctuation is gone. "12345-67" has eight characters but
    // seven digits and is refused, and "  -  " leaves nothing, so it gets the message for an empty
    // CEP.
    for (const Caso &c : {Caso{"", "Informe o número do cep."}, Caso{"  -  ", "Informe o número do cep."},
                          Caso{"1234567", "O número do CEP deve ser composto por 8 bytes."},
                          Caso{"12345-67", "O número do CEP deve ser composto por 8 bytes."},
                          Caso{"123456789", "O número do CEP deve ser composto por 8 bytes."}}) {
        try {
            ValidarCEP(QString::fromUtf8(c.cep));
            // Reached only if ValidarCEP did not throw, which is a failure for each of these
            // inputs.
            ADD_FAILURE() << c.cep;
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.mensagem)) << c.cep;
        }
    }
}

TEST_F(ServicosEnderecoTest, CEPEncontradoPreencheRuaVazia)
{
    // The path has the eight bare digits although the lookup is called with 01001-000.
    stub.definir(QStringLiteral("/ws/01001000/xml/"), RespostaStub::texto(XmlSe, "application/xml"));
    const TResultadoCEP r = consultarCEP(QStringLiteral("01001-000"));
    // Stops the test here if the lookup failed, since the checks below would say nothing useful
    // about an empty result.
    ASSERT_TRUE(r.ok) << r.mensagem.toStdString();
    EXPECT_EQ(r.endereco.Cep, QStringLiteral("01001-000"));
    EXPECT_EQ(r.endereco.Logradouro, QStringLiteral("Praça da Sé"));
    EXPECT_EQ(r.endereco.Localidade, QStringLiteral("São Paulo"));
    EXPECT_EQ(r.endereco.IBGE, QStringLiteral("3550308"));

    // The street is empty, so the answer may be applied. The old district and municipality are
    // there to show that they are replaced along with it.
    TEnderecoDigitado comercial{QString(), QStringLiteral("bairro velho"), 3304557, QStringLiteral("RIO DE JANEIRO"), QStringLiteral("RJ")};
    // With true as the last argument the texts end up in upper case; with false, further down,
    // they stay as the service sent them.
    ASSERT_TRUE(AplicarConsultaCEP(r, comercial, true));
    EXPECT_EQ(comercial.rua, QStringLiteral("PRAÇA DA SÉ"));
    EXPECT_EQ(comercial.bairro, QStringLiteral("SÉ"));
    EXPECT_EQ(comercial.muncod, 3550308);
    EXPECT_EQ(comercial.municipio, QStringLiteral("SÃO PAULO"));
    EXPECT_EQ(comercial.uf, QStringLiteral("SP"));

    TEnderecoDigitado entrega;
    ASSERT_TRUE(AplicarConsultaCEP(r, entrega, false));
    EXPECT_EQ(entrega.rua, QStringLiteral("Praça da Sé")) << "delivery and billing keep the service's case";

    // The other fields are filled too, because a typed street has to block the whole answer:
    // neither the street nor the municipality may change.
    TEnderecoDigitado digitada{QStringLiteral("RUA JÁ DIGITADA"), QStringLiteral("B"), 1, QStringLiteral("X"), QStringLiteral("MG")};
    const TEnderecoDigitado antes = digitada;
    EXPECT_FALSE(AplicarConsultaCEP(r, digitada, true)) << "a typed street is never overwritten";
    EXPECT_EQ(digitada.rua, antes.rua);
    EXPECT_EQ(digitada.muncod, antes.muncod);
}

TEST_F(ServicosEnderecoTest, CEPComFalhaNaoMexeNoDigitado)
{
    stub.definir(QStringLiteral("/ws/99999999/xml/"), RespostaStub::texto("<?xml version=\"1.0\"?><xmlcep><erro>true</erro></xmlcep>", "application/xml"));
    stub.definir(QStringLiteral("/ws/11111111/xml/"), RespostaStub::texto("<xmlcep><cep>1111", "application/xml"));
    // Accepts the request and does not answer, so the lookup ends through its time limit.
    stub.definir(QStringLiteral("/ws/22222222/xml/"), RespostaStub::silencio());
    // Replaces the 5000 from the set-up so that the silent case ends sooner.
    GravarRegistroUsuario(ChaveTempoLimiteCEP, QStringLiteral("1000"));
    stub.definir(QStringLiteral("/ws/33333333/xml/"), RespostaStub::texto("erro interno", "text/plain"));
    struct Caso {
        const char *cep;
        QString mensagem;
    };
    // Covers a CEP the service does not know, cut-off XML, no answer and a reply that is not XML.
    // The time-out text includes the stub's port, so it has to be built at run time.
    const Caso casos[] = {
        {"99999-999", QStringLiteral("Cep não encontrado.")},
        {"11111-111", QStringLiteral("Resposta inválida do serviço de CEP.")},
        {"22222-222", QStringLiteral("Não foi possível consultar o CEP.\r\nTempo esgotado aguardando resposta de 127.0.0.1:%1.").arg(stub.porta())},
        {"33333-333", QStringLiteral("Resposta inválida do serviço de CEP.")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.cep);
        const TResultadoCEP r = consultarCEP(QString::fromLatin1(c.cep));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.mensagem, c.mensagem);
        // The street is left empty on purpose: a typed one would block the answer by itself and
        // hide whether a failed result is refused.
        TEnderecoDigitado vazio{QString(), QStringLiteral("bairro digitado"), 3106200, QStringLiteral("BELO HORIZONTE"), QStringLiteral("MG")};
        EXPECT_FALSE(AplicarConsultaCEP(r, vazio, true));
        EXPECT_EQ(vazio.bairro, QStringLiteral("bairro digitado"));
        EXPECT_EQ(vazio.muncod, 3106200);
    }
    // a CEP of seven digits is refused before any request
    EXPECT_THROW(ConsultarCEP(QStringLiteral("1234-567"), &contexto, [](const TResultadoCEP &) {}), Excecao);
    // Four requests for the four cases above; the seven-digit CEP threw before it could add a
    // fifth.
    EXPECT_EQ(stub.pedidos().size(), 4);
}

TEST_F(ServicosEnderecoTest, BuscadorLeQueryString)
{
    // This lookup takes the CEP as a number, so 01001-000 is asked for as 1001000, without its
    // leading zero. The reply mixes encodings: S%E9 is Latin-1, while the other accents are UTF-8.
    stub.definir(QStringLiteral("/web_cep.php?cep=1001000&formato=query_string"),
                 RespostaStub::texto("&resultado=1&resultado_txt=sucesso+-+cep+completo&uf=SP&cidade=S%C3%A3o+Paulo&bairro=S%E9"
                                     "&tipo_logradouro=Pra%C3%A7a&logradouro=da+S%C3%A9"));
    // The same keys in upper case, which have to be read just like the lower-case ones.
    stub.definir(QStringLiteral("/web_cep.php?cep=20000000&formato=query_string"),
                 RespostaStub::texto("RESULTADO=1&UF=RJ&CIDADE=Rio+de+Janeiro&BAIRRO=Centro&TIPO_LOGRADOURO=Rua&LOGRADOURO=Primeiro+de+Mar%C3%A7o"));
    // With resultado=0 the user gets the fixed "Cep não encontrado." and not the service's own
    // text.
    stub.definir(QStringLiteral("/web_cep.php?cep=30000000&formato=query_string"), RespostaStub::texto("resultado=0&resultado_txt=servi%E7o+indispon%EDvel"));

    const TBuscadorEndereco sp = buscar(1001000);
    ASSERT_TRUE(sp.Encontrado) << sp.MensagemErro.toStdString();
    // The street is put together from tipo_logradouro and logradouro: "Praça" and "da Sé".
    EXPECT_EQ(sp.Logradouro, QStringLiteral("Praça da Sé"));
    EXPECT_EQ(sp.Bairro, QStringLiteral("Sé")) << "Latin-1 escapes are read too";
    EXPECT_EQ(sp.Cidade, QStringLiteral("São Paulo"));
    EXPECT_EQ(sp.CodigoMunicipio, 3550308) << "the city matches without regard to accents and case";

    const TBuscadorEndereco rj = buscar(20000000);
    ASSERT_TRUE(rj.Encontrado);
    EXPECT_EQ(rj.Logradouro, QStringLiteral("Rua Primeiro de Março"));
    EXPECT_EQ(rj.CodigoMunicipio, 3304557);

    TEnderecoDigitado outro;
    ASSERT_TRUE(AplicarBuscadorEndereco(rj, outro));
    EXPECT_EQ(outro.rua, QStringLiteral("Rua Primeiro de Março"));
    EXPECT_EQ(outro.muncod, 3304557);
    // Spelled as in the mun row, while the service answered "Rio de Janeiro". The street above
    // keeps the case of the answer.
    EXPECT_EQ(outro.municipio, QStringLiteral("RIO DE JANEIRO"));
    // A street typed while the request was on its way, the case in which the answer has to be
    // dropped.
    TEnderecoDigitado digitado{QStringLiteral("Rua digitada enquanto esperava"), QString(), 0, QString(), QString()};
    EXPECT_FALSE(AplicarBuscadorEndereco(sp, digitado)) << "a late answer does not replace what was typed";
    EXPECT_EQ(digitado.rua, QStringLiteral("Rua digitada enquanto esperava"));

    const TBuscadorEndereco nao = buscar(30000000);
    EXPECT_FALSE(nao.Encontrado);
    EXPECT_EQ(nao.MensagemErro, QStringLiteral("Cep não encontrado."));
    EXPECT_FALSE(AplicarBuscadorEndereco(nao, outro));

    stub.definir(QStringLiteral("/web_cep.php?cep=40000000&formato=query_string"), RespostaStub::silencio());
    // This lookup obeys the same time limit setting as the CEP lookup, so changing it here affects
    // both.
    GravarRegistroUsuario(ChaveTempoLimiteCEP, QStringLiteral("300"));
    const TBuscadorEndereco mudo = buscar(40000000);
    EXPECT_FALSE(mudo.Encontrado);
    EXPECT_TRUE(mudo.MensagemErro.contains(QStringLiteral("Tempo esgotado"))) << mudo.MensagemErro.toStdString();

    stub.definir(QStringLiteral("/web_cep.php?cep=50000000&formato=query_string"), RespostaStub::texto("<html>manutenção</html>"));
    // Raised again before the next lookup, so that a slow reply is not taken for a time-out.
    GravarRegistroUsuario(ChaveTempoLimiteCEP, QStringLiteral("5000"));
    const TBuscadorEndereco ruim = buscar(50000000);
    EXPECT_FALSE(ruim.Encontrado);
    // A page without the expected fields counts as an invalid answer, which is kept apart from a
    // CEP that was not found.
    EXPECT_EQ(ruim.MensagemErro, QStringLiteral("Resposta inválida do serviço de CEP."));
}

// Document, CEP, phones and dates are formatted as text, and there are two phones in one field, so
// the import has to clean up and split each of them.
const QByteArray JsonEmpresa = R"({"status":"OK","cnpj":"12.345.678/0001-95","situacao":"ATIVA","data_situacao":"03/11/2005",)"
                               R"("abertura":"15/02/1999","nome":"MERCADO BOM PRECO LTDA","fantasia":"BOM PRECO","logradouro":"RUA DAS FLORES",)"
                               R"("numero":"120","complemento":"","cep":"30.110-000","telefone":"(31) 3222-1100 / (31) 9999-8888",)"
                               R"("email":"contato@bompreco.com","bairro":"CENTRO","municipio":"BELO HORIZONTE","uf":"MG"})";

TEST_F(ServicosEnderecoTest, CNPJImportaDados)
{
    stub.definir(QStringLiteral("/v1/cnpj/12345678000195"), RespostaStub::json(JsonEmpresa));
    const TResultadoCNPJ r = consultarCNPJ(QStringLiteral("12.345.678/0001-95"));
    ASSERT_TRUE(r.ok) << r.mensagem.toStdString();
    // Looks at the header of the first request the stub received, index 0.
    EXPECT_EQ(stub.cabecalho(0, "Accept"), QByteArray("text/html, */*"));
    EXPECT_EQ(r.dados.situacao, QStringLiteral("ATIVA"));
    EXPECT_EQ(r.dados.data_situacao, QStringLiteral("03/11/2005"));

    TDadosParceiroReceita novo;
    // With true the record is a new one and also takes the document; the second case passes false
    // and keeps its own.
    AplicarDadosReceita(r.dados, novo, true);
    EXPECT_EQ(novo.parcnpjcpf, QStringLiteral("12345678000195"));
    EXPECT_EQ(novo.pardes, QStringLiteral("MERCADO BOM PRECO LTDA"));
    EXPECT_EQ(novo.parfan, QStringLiteral("BOM PRECO"));
    // Street and number are joined by a space, and the empty complement adds nothing.
    EXPECT_EQ(novo.parrua, QStringLiteral("RUA DAS FLORES 120"));
    // From "(31) 3222-1100 / (31) 9999-8888" the part before the slash is used: 31 as the area
    // code and 32221100 as the number.
    EXPECT_EQ(novo.pardddfone, QStringLiteral("31"));
    EXPECT_EQ(novo.parfone, QStringLiteral("32221100")) << "only the first of the phones";
    EXPECT_EQ(novo.paremail, QStringLiteral("contato@bompreco.com"));
    EXPECT_EQ(novo.parcep, QStringLiteral("30110000"));
    EXPECT_EQ(novo.parbai, QStringLiteral("CENTRO"));
    // The service sends no municipality code; it is found in mun by name and state, BELO HORIZONTE
    // and MG.
    EXPECT_EQ(novo.parmuncod, 3106200);
    EXPECT_EQ(novo.uf, QStringLiteral("MG"));
    EXPECT_EQ(novo.parpaiscod, 1058);
    EXPECT_EQ(novo.par_dt_abertura_sefaz, QDate(1999, 2, 15));

    TDadosParceiroReceita existente;
    // Differs from the document in the answer, so a wrong overwrite would be noticed.
    existente.parcnpjcpf = QStringLiteral("11222333000181");
    AplicarDadosReceita(r.dados, existente, false);
    EXPECT_EQ(existente.parcnpjcpf, QStringLiteral("11222333000181")) << "a changed customer keeps its document";
    EXPECT_EQ(existente.pardes, QStringLiteral("MERCADO BOM PRECO LTDA"));
}

TEST_F(ServicosEnderecoTest, CNPJComFalhaAvisa)
{
    stub.definir(QStringLiteral("/v1/cnpj/11111111111111"), RespostaStub::json(R"({"status":"error","message":"CNPJ inválido"})"));
    stub.definir(QStringLiteral("/v1/cnpj/22222222222222"), RespostaStub::json("  "));
    stub.definir(QStringLiteral("/v1/cnpj/33333333333333"), RespostaStub::json(R"({"status":"OK","nome":)"));
    stub.definir(QStringLiteral("/v1/cnpj/44444444444444"), RespostaStub::silencio());
    // Shortens the wait for the silent case; CNPJ has a time limit setting of its own.
    GravarRegistroUsuario(ChaveTempoLimiteCNPJ, QStringLiteral("1000"));
    // The reply carries HTTP status 429 and a JSON body, and the message in the body is what has
    // to reach the user.
    stub.definir(QStringLiteral("/v1/cnpj/55555555555555"), RespostaStub::json(R"({"status":"ERROR","message":"Too many requests"})", 429));
    // an answer about another company than the one asked
    stub.definir(QStringLiteral("/v1/cnpj/11222333000181"), RespostaStub::json(JsonEmpresa));
    const QString erroGeral = QStringLiteral("Erro ao consultar CNPJ/CPF. Verifique se os dados estão corretos ou tente novamente mais tarde.");
    const QString semResposta = QStringLiteral("Não foi possível obter resposta da ReceitaWS. Verifique a conexão.");
    struct Caso {
        const char *cnpj;
        QString mensagem;
    };
    // Blank and missing answers share the opening text, and the time-out adds its detail on a
    // second line. Cut-off JSON gets the general message.
    const Caso casos[] = {
        {"11111111111111", QStringLiteral("Erro na consulta: CNPJ inválido")},
        {"22222222222222", semResposta},
        {"33333333333333", erroGeral},
        {"44444444444444", semResposta + QStringLiteral("\r\nTempo esgotado aguardando resposta de 127.0.0.1:%1.").arg(stub.porta())},
        {"55555555555555", QStringLiteral("Erro na consulta: Too many requests")},
        {"123.456.789-09", QStringLiteral("CNPJ inválido. Verifique os dados informados.")},
        {"11.222.333/0001-81", QStringLiteral("A consulta respondeu com os dados de outro CNPJ (12.345.678/0001-95), não do CNPJ consultado "
                                              "(11222333000181). Nenhum dado foi importado.")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.cnpj);
        const TResultadoCNPJ r = consultarCNPJ(QString::fromLatin1(c.cnpj));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.mensagem, c.mensagem);
        // Matters most in the last case, where a complete answer arrived: its data must not be
        // left in the refused result.
        EXPECT_TRUE(r.dados.nome.isEmpty());
    }
    // Seven cases but six requests: 123.456.789-09 has eleven digits and is refused beforehand.
    // Numbers such as 11111111111111 are still sent, so it is the service that turns them down.
    EXPECT_EQ(stub.pedidos().size(), 6) << "a number that is not a CNPJ is never sent";
}

TEST_F(ServicosEnderecoTest, MunicipioPorNome)
{
    // A second row that equals 'SÃO PAULO' once accents are ignored, so each spelling must find
    // its own row first.
    ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (9999999, 'SAO PAULO', 'SP')"));
    EXPECT_EQ(CodigoMunicipio(QStringLiteral("SÃO PAULO"), QStringLiteral("SP")), 3550308) << "the exact name first";
    // The state is matched without regard to case.
    EXPECT_EQ(CodigoMunicipio(QStringLiteral("SAO PAULO"), QStringLiteral("sp")), 9999999);
    // Neither the case nor the doubled space prevents a match.
    EXPECT_EQ(CodigoMunicipio(QStringLiteral("belo  horizonte"), QStringLiteral("MG")), 3106200);
    // The name exists, but in MG. The state has to match as well, and 0 means that nothing was
    // found.
    EXPECT_EQ(CodigoMunicipio(QStringLiteral("BELO HORIZONTE"), QStringLiteral("SP")), 0);
    // In a LIKE comparison "%" would match both rows of SP; as plain text it matches none.
    EXPECT_EQ(CodigoMunicipio(QStringLiteral("%"), QStringLiteral("SP")), 0) << "no pattern matching on outside text";
    EXPECT_EQ(CodigoMunicipio(QString(), QStringLiteral("SP")), 0);
}

} // namespace
