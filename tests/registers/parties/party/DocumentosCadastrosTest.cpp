// CPF and CNPJ (numeric and alphanumeric) as the shared check and the registers of customers,
// suppliers and companies judge them, from one table; an alphanumeric CNPJ saved through the
// customer and the company windows and read back in the window and the customer list; the
// "isento" spellings stored as "ISENTO".
#include "registers/parties/ClienteTeste.h"

#include "framework/core/Excecao.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/output/ArquivoTextoExportacao.h"
#include "framework/output/FonteDataSet.h"
#include "registers/parties/customers/FormCli.h"
#include "registers/parties/customers/ImpressaoRelacaoClientes.h"
#include "registers/parties/customers/RelacaoClientes.h"
#include "registers/parties/people/DMEmp.h"
#include "registers/parties/people/FormEmp.h"
#include "registers/parties/suppliers/DMForn.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextDocument>
#include <memory>

namespace {

class DocumentosCadastrosTest : public ClienteTeste {
protected:
    void SetUp() override
    {
        ClienteTeste::SetUp();
        ExecutarComando(QStringLiteral("insert into pais (paiscod, paisdes) values (1058, 'BRASIL') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into regtrib (regtribcod, regtribdes) values (3, 'REGIME NORMAL') on conflict do nothing"));
        // a company's municipality carries its IBGE code
        ExecutarComando(QStringLiteral("update mun set muncodibge = 3550308 where muncod = 3550308 and muncodibge is null"));
    }
    // Types into the edit and moves on, as the user does.
    static void Preencher(QLineEdit *edit, const QString &texto, QWidget *proximo)
    {
        edit->setFocus();
        edit->selectAll();
        Digitar(edit, texto);
        proximo->setFocus();
        QCoreApplication::processEvents();
    }
};

// What a register does with a typed document: takes it (with the CPF, numeric or
// alphanumeric CNPJ mask), refuses it with its message, or takes it as no document at all.
enum class VereditoDocumento { Cpf, Cnpj, Alfa, Recusa, Nenhum };

TEST_F(DocumentosCadastrosTest, TabelaCPFeCNPJNaRotinaENosCadastros)
{
    using enum VereditoDocumento;
    struct Caso {
        const char *texto;
        bool rotina;        // ValidarCPFCNPJ, kind "A" (by length)
        VereditoDocumento cliente;   // customers and suppliers take a CPF or a CNPJ
        VereditoDocumento empresa;   // companies take a CNPJ only
    };
    const Caso casos[] = {
        // CPF
        {"529.982.247-25", true, Cpf, Recusa},
        {"52998224725", true, Cpf, Recusa},
        {" 529 982 247 25 ", true, Cpf, Recusa},
        {"529.982.247-35", false, Recusa, Recusa},   // wrong first check digit
        {"529.982.247-26", false, Recusa, Recusa},   // wrong second check digit
        {"529982247AB", false, Recusa, Recusa},      // letters in the check positions
        {"000.000.000-00", false, Recusa, Recusa},   // one repeated digit, right by the arithmetic
        {"111.111.111-11", false, Recusa, Recusa},
        {"99999999999", false, Recusa, Recusa},
        {"5299822472", false, Recusa, Recusa},       // too short
        {"529982247250", false, Recusa, Recusa},     // too long (12 characters: taken as a CNPJ)
        {"５２９.９８２.２４７-２５", false, Recusa, Recusa},   // full-width digits: never "no document"
        {"529.982.247-2５", false, Recusa, Recusa},
        // numeric CNPJ
        {"11.222.333/0001-81", true, Cnpj, Cnpj},
        {"11222333000181", true, Cnpj, Cnpj},
        {"11.222.333/0001-91", false, Recusa, Recusa},   // wrong first check digit
        {"11.222.333/0001-82", false, Recusa, Recusa},   // wrong second check digit
        {"112223330001AB", false, Recusa, Recusa},       // letters in the check positions
        {"00.000.000/0000-00", false, Recusa, Recusa},   // one repeated digit
        {"11111111111111", false, Recusa, Recusa},
        {"1122233300018", false, Recusa, Recusa},        // too short
        {"112223330001810", false, Recusa, Recusa},      // too long
        {"１１.２２２.３３３/０００１-８１", false, Recusa, Recusa},
        // alphanumeric CNPJ: letters weigh their ASCII code minus 48
        {"12.ABC.345/01DE-35", true, Alfa, Alfa},
        {"12ABC34501DE35", true, Alfa, Alfa},
        {"12abc34501de35", true, Alfa, Alfa},             // lower case typed
        {"12.abc.345/01de-35", true, Alfa, Alfa},
        {"ABCDEFGHIJKL80", true, Alfa, Alfa},
        {"A1B2C3D4E5F668", true, Alfa, Alfa},
        {"0000000A000169", true, Alfa, Alfa},
        {"12ABC34501DE45", false, Recusa, Recusa},        // wrong first check digit
        {"12ABC34501DE36", false, Recusa, Recusa},        // wrong second check digit
        {"12ABC34501DEAB", false, Recusa, Recusa},        // letters in the check positions
        {"ABCDEFGHIJKLMN", false, Recusa, Recusa},
        {"12ABC34501DE3", false, Recusa, Recusa},         // too short
        {"12ABC34501DE350", false, Recusa, Recusa},       // too long
        {"１２ＡＢＣ３４５０１ＤＥ３５", false, Recusa, Recusa},   // full-width letters and digits
        {"12ÀBC34501DE35", false, Recusa, Recusa},        // a letter outside A-Z
        // nothing typed
        {"", false, Nenhum, Nenhum},
        {"*", false, Nenhum, Nenhum},
    };
    TDMCli cliente(nullptr);
    TDMForn fornecedor(nullptr);
    TDMEmp empresa(nullptr);
    const std::pair<TDataModuleParceiro *, bool> cadastros[] = {{&cliente, false}, {&fornecedor, false}, {&empresa, true}};
    for (auto [dm, ehEmpresa] : cadastros) {
        dm->Abrir(0);
        dm->Incluir();
    }
    const QString mascaras[] = {QStringLiteral("000.000.000-00;0;_"), QStringLiteral("00.000.000/0000-00;0;_"),
                                QStringLiteral("AA.AAA.AAA/AAAA-00;0;_")};
    for (const Caso &c : casos) {
        const QString texto = QString::fromUtf8(c.texto);
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(ValidarCPFCNPJ(texto, u'A'), c.rotina);
        qsizetype caracteres = 0;
        for (QChar ch : texto) caracteres += ch.isLetterOrNumber() ? 1 : 0;
        for (auto [dm, ehEmpresa] : cadastros) {
            SCOPED_TRACE(dm->Papel.tabela.toStdString());
            const VereditoDocumento esperado = ehEmpresa ? c.empresa : c.cliente;
            TCampo &documento = dm->QPar.campo(QStringLiteral("parcnpjcpf"));
            documento.definirValor(QStringLiteral("*"));   // a known value before each case
            resp.limpar();
            if (esperado == Recusa) {
                resp.responder(QStringLiteral("OK"));
                EXPECT_THROW(documento.definirValor(texto), Abortar);
                const QString palavra = !ehEmpresa && caracteres < 12 ? QStringLiteral("CPF") : QStringLiteral("CNPJ");
                EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe um ") + palavra + QStringLiteral(" válido.")))
                    << resp.ultimoTexto().toStdString();
                EXPECT_EQ(documento.texto(), QStringLiteral("*")) << "the field keeps its value";
                continue;
            }
            EXPECT_NO_THROW(documento.definirValor(texto));
            EXPECT_TRUE(resp.textos().isEmpty());
            EXPECT_EQ(documento.texto(), texto);
            const QString mascara = esperado == Cpf ? mascaras[0] : esperado == Cnpj ? mascaras[1] : esperado == Alfa ? mascaras[2] : QString();
            EXPECT_EQ(documento.mascaraEdicao(), mascara);
        }
    }
    for (auto [dm, ehEmpresa] : cadastros) dm->Cancelar();
}

TEST_F(DocumentosCadastrosTest, ClienteComCNPJAlfanumericoNaJanelaENaRelacao)
{
    QPointer<TFormCli> j = abrir<TFormCli>();
    j->DM->UsuarioEdicao = kUsuarioAna;
    Clicar(j, "tbNovo");
    j->DBEditParCNPJCPF->setFocus();
    Digitar(j->DBEditParCNPJCPF, QStringLiteral("12abc34501de35"));
    j->DBEditParIERG->setFocus();
    QCoreApplication::processEvents();
    digitarCliente(j.data(), " Isento ", "mercado alfa", "alfa");
    Clicar(j, "tbGravar");
    ASSERT_EQ(j->estadoAtual, tetConsulta) << resp.ultimoTexto().toStdString();
    const int codigo = j->DM->Codigo();
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select parcnpjcpf from par where parcod = :0"), codigo)), QStringLiteral("12ABC34501DE35"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par join cli on cliparcod = parcod where parcod = :0 "
                                    "and parierg = 'ISENTO' and cli_ie_ent = 'ISENTO'"),
                     codigo),
              1)
        << "any spelling of isento is stored as ISENTO";
    EXPECT_EQ(j->DBEditParCNPJCPF->text(), QStringLiteral("12.ABC.345/01DE-35"));

    // read again from the database, as the search shows it
    j->DM->Abrir(0);
    j->DM->Abrir(codigo);
    EXPECT_EQ(j->DBEditParCNPJCPF->text(), QStringLiteral("12.ABC.345/01DE-35"));
    EXPECT_EQ(j->DM->QPar.campo(QStringLiteral("parcnpjcpf")).texto(), QStringLiteral("12ABC34501DE35"));
    delete j;

    // the customer list: printed punctuated, exported as stored
    TFiltroRelacaoClientes filtro;
    filtro.situacaoCliente = TSituacaoClienteRelacao::Todos;
    const TConsultaRelacao consulta = MontarRelacaoClientes(filtro, kEmpresa);
    TDataSet lista(consulta.sql);
    lista.definirParametros(consulta.argumentos);
    lista.abrir();
    std::unique_ptr<QTextDocument> impresso(DocumentoRelacaoClientes(lista, {QStringLiteral("EMPRESA"), QString(), 1, TModeloRelacao::Sintetico}));
    ASSERT_TRUE(impresso);
    EXPECT_TRUE(impresso->toPlainText().contains(QStringLiteral("12.ABC.345/01DE-35")));
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("clientes.txt"));
    TFonteDataSet fonte(lista);
    GravarArquivoTexto(fonte, arquivo);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString exportado = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(exportado.contains(QStringLiteral("MERCADO ALFA;ALFA;"))) << exportado.left(400).toStdString();
    EXPECT_TRUE(exportado.contains(QStringLiteral(";12ABC34501DE35;ISENTO;")));
}

TEST_F(DocumentosCadastrosTest, EmpresaComCNPJAlfanumericoNaJanela)
{
    QPointer<TFormEmp> j = abrir<TFormEmp>();
    Clicar(j, "tbNovo");
    // an alphanumeric CNPJ is typed in the company register too (lower case comes out in capitals)
    resp.responder(QStringLiteral("OK"));
    Preencher(j->DBEditParCNPJCPF, QStringLiteral("12abc34501de36"), j->DBEditParDes);
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe um CNPJ válido."))) << resp.ultimoTexto().toStdString();
    Reativar(j);
    Preencher(j->DBEditParCNPJCPF, QStringLiteral("12abc34501de35"), j->DBEditParDes);
    Preencher(j->DBEditParDes, QStringLiteral("EMPRESA ALFANUMERICA"), j->DBEditParFan);
    Preencher(j->DBEditParFan, QStringLiteral("ALFA"), j->DBEditParIERG);
    Preencher(j->DBEditParIERG, QStringLiteral("isento"), j->DBEditParDes);
    Preencher(j->findChild<QLineEdit *>(QStringLiteral("DBEditParRua")), QStringLiteral("RUA ALFA 1"), j->DBEditParDes);
    Preencher(j->findChild<QLineEdit *>(QStringLiteral("DBEditParBai")), QStringLiteral("CENTRO"), j->DBEditParDes);
    Preencher(j->findChild<QLineEdit *>(QStringLiteral("DBEditParCEP")), QStringLiteral("01001000"), j->DBEditParDes);
    Preencher(j->DBEditParMunCod, QStringLiteral("3550308"), j->DBEditParDes);
    Preencher(j->DBEditParPaisCod, QStringLiteral("1058"), j->DBEditParDes);
    Preencher(j->DBEditRegTrib, QStringLiteral("3"), j->DBEditParDes);
    Preencher(j->DBEditMatriz, QStringLiteral("700"), j->DBEditParDes);
    Clicar(j, "tbGravar");
    ASSERT_EQ(j->estadoAtual, tetConsulta) << resp.ultimoTexto().toStdString();
    const int codigo = j->DM->Codigo();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par join emp on empparcod = parcod where parcod = :0 "
                                    "and parcnpjcpf = '12ABC34501DE35' and parierg = 'ISENTO'"),
                     codigo),
              1);
    EXPECT_EQ(j->DBEditParCNPJCPF->text(), QStringLiteral("12.ABC.345/01DE-35"));
    j->DM->Abrir(0);
    j->DM->Abrir(codigo);
    EXPECT_EQ(j->DBEditParCNPJCPF->text(), QStringLiteral("12.ABC.345/01DE-35"));
    // a stored valid document is not changed while altering
    Clicar(j, "tbAlterar");
    EXPECT_TRUE(j->DBEditParCNPJCPF->isReadOnly());
    Clicar(j, "tbGravar");
    EXPECT_EQ(j->estadoAtual, tetConsulta);
    delete j;
}

TEST_F(DocumentosCadastrosTest, DocumentoGuardadoPelaRegraAntigaECorrigido)
{
    // a letter CNPJ taken by its length alone before: now wrong, so it can be corrected
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parmuncod, parpaiscod, parrua, parbai, parcep) values "
                                   "(28001, 'EMPRESA ANTIGA', 'ANTIGA', '12ABC34501DE36', 'isento', 3550308, 1058, 'RUA A 1', 'CENTRO', '01001000'), "
                                   "(28002, 'EMPRESA CERTA', 'CERTA', '12ABC34501DE35', 'ISENTO', 3550308, 1058, 'RUA B 2', 'CENTRO', '01001000')"));
    ExecutarComando(QStringLiteral("insert into emp (empparcod, empsta, empregtribcod) values (28001, 'M', 3), (28002, 'M', 3)"));
    TDMEmp dm(nullptr);
    dm.Abrir(28002);
    dm.Alterar();
    EXPECT_TRUE(dm.DocumentoBloqueado()) << "a valid stored document stays as it is";
    dm.Cancelar();

    dm.Abrir(28001);
    EXPECT_EQ(dm.QPar.campo(QStringLiteral("parcnpjcpf")).textoExibicao(), QStringLiteral("12ABC34501DE36")) << "shown as stored";
    dm.Alterar();
    EXPECT_FALSE(dm.DocumentoBloqueado());
    dm.QPar.campo(QStringLiteral("parcnpjcpf")).definirValor(QStringLiteral("12.abc.345/01de-35"));
    dm.Gravar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcod = 28001 and parcnpjcpf = '12ABC34501DE35' and parierg = 'ISENTO'")), 1)
        << "corrected in capitals without punctuation; the exempt registration in its one spelling";
    EXPECT_EQ(dm.QPar.campo(QStringLiteral("parcnpjcpf")).textoExibicao(), QStringLiteral("12.ABC.345/01DE-35"));
}

} // namespace
