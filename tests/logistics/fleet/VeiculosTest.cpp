// Vehicles: the plate as typed and as stored, one plate per state over all companies, the
// required and code checks, and the consultation's filters (bound, never pasted).
#include "registers/parties/CadastroTeste.h"

#include "framework/core/Excecao.h"

#include "framework/crud/PainelCadastro.h"
#include "framework/data/DataSet.h"
#include "logistics/fleet/ConsultaVeiculos.h"
#include "logistics/fleet/FormVeiculos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// Each test runs the register window TFormVeiculos or its consultation against a real database
// that SetUp fills with two companies, a driver, a category and two vehicles. The save tests type
// into the edits as a user does, press the buttons by name, and then read the dialog text, the
// dataset's state and the table. A refused save must leave the insertion open, so a test either
// corrects that record or cancels it before going on. The consultation test calls the SQL builder
// directly and then repeats one search through the window's second tab.
class VeiculosTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // The people go in before the company, driver and vehicle rows that use their codes. With
        // "on conflict do nothing" a row that is already there stays as it is.
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (35601, 'EMPRESA A'), (35602, 'EMPRESA B'), "
                                       "(35603, 'JOAO MOTORISTA') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (35601), (35602) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into mot (motparcod) values (35603) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into categoriafrota (categfrotacod, categfrotades) values (35221, 'TRUCK') on conflict do nothing"));
        // The two vehicles differ in every column the consultation filters on: the first has
        // driver, category, SP and company 35602, the second has neither driver nor category, MG
        // and company 35601. Each filter can therefore pick out exactly one.
        ExecutarComando(QStringLiteral("insert into vei (veicod, veides, veiplaca, veiufplaca, veiempparcod, veimotcod, veicategfrotacod, veiativo) "
                                       "values (35701, 'CAMINHAO DA EMPRESA B', 'XYZ9876', 'SP', 35602, 35603, 35221, 'A'), "
                                       "(35702, 'VAN INATIVA', 'VAN1234', 'MG', 35601, null, null, 'I') on conflict do nothing"));
    }
    // A new vehicle typed in the register: description, plate, state and company.
    void novo(TFormVeiculos *j, const QString &descricao, const QString &placa, const QString &uf)
    {
        // Leaves the record in insertion, unsaved. The focus goes back to the description at the
        // end so that the company edit loses it and its leaving is processed before the caller
        // presses tbGravar.
        Clicar(j, "tbNovo");
        preencher(j->DBEditDes, descricao);
        preencher(j->DBEditPlaca, placa);
        preencher(j->DBEditUF, uf);
        preencher(j->DBEditEmpCod, QStringLiteral("35601"));
        j->DBEditDes->setFocus();
        QCoreApplication::processEvents();
    }
    static void preencher(QLineEdit *e, const QString &texto)
    {
        // Selecting the old text first makes the typing replace it instead of adding to it.
        e->setFocus();
        e->selectAll();
        Digitar(e, texto);
    }
};

TEST_F(VeiculosTest, PlacaDigitadaEGravada)
{
    struct Caso {
        const char *digitada;
        const char *uf;
        const char *gravada;   // "" = refused
        const char *mensagem;
    };
    // Without the hyphen AB-123 leaves five characters and is refused, while AB-1234 leaves six
    // and passes. The fourth case clashes with vehicle 35701, which belongs to company 35602
    // although novo types 35601.
    const Caso casos[] = {
        {"AB-123", "SP", "", "Placa inválida "},
        {"AB-1234", "SP", "AB1234", ""},
        {"ABC-1234", "RJ", "ABC1234", ""},
        {"XYZ-9876", "SP", "", "A placa informada já está sendo utilizada no veículo: \nCAMINHAO DA EMPRESA B"},
        {"XYZ-9876", "PR", "XYZ9876", ""},   // the same plate under another state
    };
    QPointer<TFormVeiculos> j = abrir<TFormVeiculos>();
    int n = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitada);
        // The running number makes each description unique, so the later count by description can
        // only find this case's vehicle.
        const QString descricao = QStringLiteral("VEICULO %1").arg(++n);
        const int antes = Contar(QStringLiteral("select count(*) from vei"));
        novo(j, descricao, QString::fromLatin1(c.digitada), QString::fromLatin1(c.uf));
        const bool recusa = *c.gravada == 0;
        // The answer is queued before the click because the message comes up while the click is
        // still being handled.
        if (recusa) resp.responder(QStringLiteral("OK"));
        Clicar(j, "tbGravar");
        if (recusa) {
            EXPECT_TRUE(resp.ultimoTexto().endsWith(QString::fromUtf8(c.mensagem))) << resp.ultimoTexto().toStdString();
            EXPECT_EQ(j->DM->QVei.estado(), EstadoDataSet::Insercao);
            EXPECT_EQ(j->focusWidget(), j->DBEditPlaca);
            EXPECT_EQ(j->DBEditPlaca->text(), QString::fromLatin1(c.digitada)) << "the plate stays as typed";
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from vei")), antes) << "nothing written";
            // The refused record is still in insertion; it is dropped so that the next case starts
            // tbNovo from a dataset at rest.
            j->DM->QVei.cancelar();
            continue;
        }
        EXPECT_EQ(j->DM->QVei.estado(), EstadoDataSet::Consulta) << resp.ultimoTexto().toStdString();
        // The code and the active flag were never typed, so this also checks that saving fills
        // them in.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from vei where veides = :0 and veiplaca = :1 and veiufplaca = :2 and veiativo = 'A' "
                                        "and veicod > 0"),
                         QVariantList{descricao, QString::fromLatin1(c.gravada), QString::fromLatin1(c.uf)}),
                  1);
    }
    // a vehicle saved again without changing its plate (even one stored shorter than 7)
    MostrarRegistro(j, ValorInteiro(SelecionarValor(QStringLiteral("select veicod from vei where veiplaca = 'AB1234'"))));
    Clicar(j, "tbAlterar");
    preencher(j->DBEditDes, QStringLiteral("VEICULO ALTERADO"));
    // The focus passes through the plate without typing, so its checks see the stored AB1234. The
    // vehicle must not count as a duplicate of itself.
    j->DBEditPlaca->setFocus();
    Clicar(j, "tbGravar");
    EXPECT_EQ(j->DM->QVei.estado(), EstadoDataSet::Consulta) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from vei where veides = 'VEICULO ALTERADO' and veiplaca = 'AB1234'")), 1);
    // the database holds the rule whatever writes it
    EXPECT_THROW(ExecutarComando(QStringLiteral("insert into vei (veicod, veides, veiplaca, veiufplaca) values (35799, 'X', 'XYZ9876', 'SP')")),
                 ErroBanco);
    // QPointer does not own the window, so the test deletes it.
    delete j;
}

TEST_F(VeiculosTest, ObrigatoriosECodigos)
{
    QPointer<TFormVeiculos> j = abrir<TFormVeiculos>();
    Clicar(j, "tbNovo");
    preencher(j->DBEditDes, QStringLiteral("SEM EMPRESA"));
    preencher(j->DBEditPlaca, QStringLiteral("QWE-1234"));
    preencher(j->DBEditUF, QStringLiteral("SP"));
    j->DBEditDes->setFocus();
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("É obrigatório o preenchimento do campo \"Empresa\""))) << resp.ultimoTexto().toStdString();
    // The insertion refused above is still open and is completed here through the dataset, not the
    // edits. The save itself must then notice that 35601 has no row in mot.
    j->DM->QVei.campo(QStringLiteral("veiempparcod")).definirValor(35601);
    j->DM->QVei.campo(QStringLiteral("veimotcod")).definirValor(35601);   // a company, not a driver
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Código \"Motorista\" inexistente!"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from vei where veides = 'SEM EMPRESA'")), 0);
    delete j;
}

TEST_F(VeiculosTest, ConsultaComFiltros)
{
    // Runs the base SELECT plus the filter's text, with the values bound before opening. The order
    // by goes last and makes the result comparable with a fixed list.
    auto codigos = [](const TFiltroVeiculos &f) {
        const TFiltroSQL filtro = FiltroConsultaVeiculos(f);
        TDataSet q(SQLConsultaVeiculos + filtro.sql + QStringLiteral(" order by veicod"));
        if (!filtro.valores.isEmpty()) q.definirParametros(filtro.valores);
        q.abrir();
        QList<int> r;
        for (q.primeiro(); !q.eof(); q.proximo()) r << q.campo(QStringLiteral("veicod")).inteiro();
        return r;
    };
    struct Caso {
        const char *nome;
        TFiltroVeiculos filtro;
        QList<int> esperado;
    };
    // The lists are exact, so another vehicle in vei would break the first case. If "%" worked as
    // a wildcard, or the quoted text became part of the condition, both vehicles would come back
    // instead of none.
    const Caso casos[] = {
        {"sem filtro: todos de todas as empresas", {}, {35701, 35702}},
        {"motorista", {.motorista = 35603}, {35701}},
        {"categoria", {.categoria = 35221}, {35701}},
        {"UF", {.uf = QStringLiteral("MG")}, {35702}},
        {"parte da placa", {.placa = QStringLiteral("Z98")}, {35701}},
        {"empresa", {.empresa = 35601}, {35702}},
        {"tudo junto", {.motorista = 35603, .categoria = 35221, .uf = QStringLiteral("SP"), .placa = QStringLiteral("XYZ"), .empresa = 35602},
         {35701}},
        {"texto com aspas não entra no SQL", {.uf = QStringLiteral("SP' or '1'='1")}, {}},
        {"curinga digitado vale por si", {.placa = QStringLiteral("%")}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(codigos(c.filtro), c.esperado);
    }

    // the window's tab runs the same consultation
    QPointer<TFormVeiculos> j = abrir<TFormVeiculos>();
    j->PageControl->setCurrentIndex(1);
    j->EditFiltroPlaca->setText(QStringLiteral("VAN"));
    j->bbSelecionar->click();
    // An ASSERT, because the next line reads a field of the record found. The vehicle is inactive,
    // so the window's search does not leave such vehicles out.
    ASSERT_EQ(j->QRelVei.quantidadeRegistros(), 1);
    EXPECT_EQ(j->QRelVei.campo(QStringLiteral("veides")).texto(), QStringLiteral("VAN INATIVA"));
    delete j;
}

} // namespace
