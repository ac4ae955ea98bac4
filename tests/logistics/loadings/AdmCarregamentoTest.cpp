// The administration of invoices' transport data: the list filters and the apply in one
// transaction (driver, loading with its driver and vehicle, a new loading, no loading).
#include "logistics/NotasCarregamentoTeste.h"

#include "logistics/loadings/AdmCarregamento.h"
#include "logistics/loadings/FormAdmCarreg.h"
#include "support/JanelaTeste.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {

// The tests list and change invoices through ListarNotasAdmCarreg and AplicarAdmCarreg, then check
// the invoice, order and loading rows in the database. SetUp creates four invoices tied to orders
// 101 to 104, and the helpers turn invoice numbers into codes, run a filter and sum up an
// invoice's transport data as one string. Steps inside a test build on each other: an invoice
// keeps what an earlier apply wrote, while the filter or apply structure is reset to drop old
// criteria. The last test goes through the window, where marks, ticks and dialog answers lead to
// the same changes.
class AdmCarregamentoTest : public NotasCarregamentoTeste {
protected:
    void SetUp() override
    {
        NotasCarregamentoTeste::SetUp();
        // Invoices 1 to 3 go to ClienteA and only 4 to ClienteB, so a change to ClienteB's record
        // touches one invoice.
        for (int n = 1; n <= 4; ++n) Nota(n, n < 4 ? ClienteA : ClienteB, 100 + n);
        // Ties invoice n to order n + 100; the checks on orders 101 and 104 below rely on it.
        ExecutarComando(QStringLiteral("update nf set nfpvcod = nfnum + 100"));
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (35041, 'OUTRO MOTORISTA'), (35042, 'TERCEIRO') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into vei (veicod, veides) values (35031, 'TRUCK') on conflict do nothing"));
    }
    static QList<int> Codigos(const QList<int> &numeros)
    {
        // Contar serves here to read one integer, the nfcod of each number. The result keeps the
        // order of the numbers given.
        QList<int> r;
        for (int n : numeros) r << Contar(QStringLiteral("select nfcod from nf where nfnum = :0"), n);
        return r;
    }
    static QList<int> Listar(TFiltroAdmCarreg f)
    {
        // The filter comes in by value, so these settings do not reach the caller's copy. They
        // override whatever the caller chose for company, user, date and order, so a test that
        // filters by invoice date cannot use this helper.
        f.empresa = Empresa1;
        f.usuario = Usuario;
        f.qualquerData = true;
        f.ordem = TFiltroAdmCarreg::Ordem::Numero;
        QList<int> r;
        for (const TNotaAdmCarreg &n : ListarNotasAdmCarreg(f)) r << n.nfnum;
        return r;
    }
    static QString Transporte(int nfnum)
    {
        // Gives loading/driver/vehicle/carrier with -1 for null, which keeps an untouched column
        // apart from one set to 0. An invoice with only driver 35041 reads "-1/35041/-1/-1".
        return ValorTexto(SelecionarValor(QStringLiteral("select coalesce(nfcarcod, -1) || '/' || coalesce(nfmotparcod, -1) || '/' || coalesce(nfveicod, -1)"
                                                         " || '/' || coalesce(nftranspcod, -1) from nf where nfnum = :0"),
                                          nfnum));
    }
};

TEST_F(AdmCarregamentoTest, FiltrosDaLista)
{
    const int car = InserirCarregamento(Empresa1, QStringLiteral("FT"));
    // The time of 10:00 makes sure that a filter by day also finds a loading registered in the
    // middle of that day.
    ExecutarComando(QStringLiteral("update car set carcadhorario = timestamp '2026-03-05 10:00' where carcod = :0"), car);
    ExecutarComando(QStringLiteral("update nf set nfcarcod = :0 where nfnum in (1, 4)"), car);
    // Invoice 2 gets loading 0 while invoice 3 keeps null, the two forms the next filter has to
    // treat alike.
    ExecutarComando(QStringLiteral("update nf set nfcarcod = 0, nfdtsai = date '2026-03-07' where nfnum = 2"));
    ExecutarComando(QStringLiteral("update nf set nfdtsai = date '2026-03-08' where nfnum = 3"));

    TFiltroAdmCarreg f;
    EXPECT_EQ(Listar(f), (QList<int>{1, 2, 3, 4}));
    f.semCarregamento = true;
    EXPECT_EQ(Listar(f), (QList<int>{2, 3})) << "empty and 0 both mean no loading";
    f = {};
    // The loading's date counts once this is off; invoices 2 and 3 have no loading and so cannot
    // match a date.
    f.qualquerDataCarregamento = false;
    f.dataCarregamento = QDate(2026, 3, 5);
    EXPECT_EQ(Listar(f), (QList<int>{1, 4}));
    f.dataCarregamento = QDate(2026, 3, 6);
    EXPECT_TRUE(Listar(f).isEmpty());
    f = {};
    f.natureza = TFiltroAdmCarreg::Natureza::Entrada;
    EXPECT_TRUE(Listar(f).isEmpty());
    // exit dates from 05/03 to 07/03, both ends included
    f = {};
    // The fields are set by hand because Listar would switch qualquerData on. Invoice 2, which
    // left on 07/03, sits on the upper end and is kept; invoice 3, on 08/03, is one day past it.
    f.empresa = Empresa1;
    f.usuario = Usuario;
    f.tipoData = TFiltroAdmCarreg::Data::Saida;
    f.de = QDate(2026, 3, 5);
    f.ate = QDate(2026, 3, 7);
    f.ordem = TFiltroAdmCarreg::Ordem::Numero;
    QList<int> saida;
    for (const TNotaAdmCarreg &n : ListarNotasAdmCarreg(f)) saida << n.nfnum;
    EXPECT_EQ(saida, QList<int>{2});
    // an invoice in a loading whose customer has no delivery municipality is not listed
    ExecutarComando(QStringLiteral("update cli set climuncodent = null where cliparcod = :0"), ClienteB);
    f = {};
    EXPECT_EQ(Listar(f), (QList<int>{1, 2, 3}));
}

TEST_F(AdmCarregamentoTest, Aplicacoes)
{
    // none marked
    try {
        // ADD_FAILURE is reached only when the call does not throw; the catch then compares the
        // message.
        AplicarAdmCarreg({Empresa1, {}});
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), kMensagemMarqueNotasAlteracao);
    }
    // only a driver
    TAplicacaoAdmCarreg a;
    a.empresa = Empresa1;
    a.notas = Codigos({1, 2, 3});
    a.motorista = 35041;
    // The return value is the code of a loading created by the call, so 0 here means that none
    // was.
    EXPECT_EQ(AplicarAdmCarreg(a), 0);
    for (int n : {1, 2, 3}) EXPECT_EQ(Transporte(n), QStringLiteral("-1/35041/-1/-1")) << n;
    EXPECT_EQ(Transporte(4), QStringLiteral("-1/-1/-1/-1"));

    // a loading alone: its driver and vehicle too, the orders linked
    const int car = InserirCarregamento(Empresa1, QStringLiteral("FT"));
    ExecutarComando(QStringLiteral("update car set carmotparcod = 35042, carveicod = 35031 where carcod = :0"), car);
    // The reset clears driver 35041, so the 35042 expected below can only come from the loading
    // itself.
    a = {};
    a.empresa = Empresa1;
    a.notas = Codigos({1, 2});
    a.carregamento = car;
    AplicarAdmCarreg(a);
    EXPECT_EQ(Transporte(1), QStringLiteral("%1/35042/35031/-1").arg(car));
    // The link to the order goes through the invoice's nfpvcod, here 101.
    EXPECT_EQ(CarregamentoPedido(101), car);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum = 1 and nfpvcarcod = :0 and nfmotcod = 35042"), car), 1);

    // another company's loading or an excluded one: refused, nothing changed
    const int alheio = InserirCarregamento(Empresa2, QStringLiteral("FT"));
    const int excluido = InserirCarregamento(Empresa1, QStringLiteral("EX"));
    for (int alvo : {alheio, excluido}) {
        // Invoice 3 still has the driver from the first step, and that must survive both refusals.
        a.notas = Codigos({3});
        a.carregamento = alvo;
        EXPECT_THROW(AplicarAdmCarreg(a), Excecao) << alvo;
        EXPECT_EQ(Transporte(3), QStringLiteral("-1/35041/-1/-1"));
    }

    // a new loading with driver and vehicle
    a = {};
    a.empresa = Empresa1;
    a.notas = Codigos({3, 4});
    a.novoCarregamento = true;
    a.motorista = Motorista;
    a.veiculo = Veiculo;
    const int novo = AplicarAdmCarreg(a);
    ASSERT_GT(novo, 0);
    // The number is 3 because Empresa1 already has two loadings here, the first one and the
    // excluded one; the third inserted belongs to Empresa2.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where carcod = :0 and carempparcod = :1 and carsta = 'FT' and carnum = 3"
                                    " and carmotparcod = :2 and carveicod = :3"),
                     QVariantList{novo, Empresa1, Motorista, Veiculo}),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cars where carscarcod = :0"), novo), 0) << "no history row";
    EXPECT_EQ(Transporte(4), QStringLiteral("%1/%2/%3/-1").arg(novo).arg(Motorista).arg(Veiculo));

    // no loading: loading, vehicle and driver 0, the carrier kept
    a = {};
    a.empresa = Empresa1;
    a.notas = Codigos({4});
    // Two applies in a row: the first writes the carrier, the second has carrier 0 and clears the
    // loading. A carrier of 0 leaves the column alone, so the code written first is still there.
    a.transportadora = Transportadora;
    AplicarAdmCarreg(a);
    a.transportadora = 0;
    a.semCarregamento = true;
    AplicarAdmCarreg(a);
    EXPECT_EQ(Transporte(4), QStringLiteral("0/0/0/%1").arg(Transportadora));
    EXPECT_EQ(CarregamentoPedido(104), 0);
}

TEST_F(AdmCarregamentoTest, FalhaNoMeioDesfazTudo)
{
    // the update of the vehicle fails after the new loading and the driver were written
    ExecutarComando(QStringLiteral("create function f_teste_falha_veiculo() returns trigger language plpgsql as $$ begin"
                                   " if new.nfveicod = 35031 then raise exception 'falha forçada'; end if; return new; end $$"));
    // Runs before each row's update and raises for vehicle 35031 alone, so updates that do not set
    // that vehicle go through.
    ExecutarComando(QStringLiteral("create trigger nf_teste_falha before update on nf for each row execute function f_teste_falha_veiculo()"));
    TAplicacaoAdmCarreg a;
    a.empresa = Empresa1;
    a.notas = Codigos({1, 2});
    a.novoCarregamento = true;
    a.motorista = Motorista;
    a.veiculo = 35031;
    EXPECT_ANY_THROW(AplicarAdmCarreg(a));
    // The trigger goes first, since PostgreSQL refuses to drop a function that a trigger still
    // uses.
    ExecutarComando(QStringLiteral("drop trigger nf_teste_falha on nf"));
    ExecutarComando(QStringLiteral("drop function f_teste_falha_veiculo()"));
    // The test inserts no loading of its own, so any row in car would be a leftover of the failed
    // apply.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car")), 0) << "the new loading rolled back too";
    EXPECT_EQ(Transporte(1), QStringLiteral("-1/-1/-1/-1"));
}

TEST_F(AdmCarregamentoTest, JanelaTotaisEAplicacao)
{
    TFormAdmCarreg janela;
    AbrirComTodosOsDireitos(janela);
    EXPECT_EQ(janela.LabelQtde->text(), QStringLiteral("Qtde Notas : 00"));
    janela.cbQualquerData->setChecked(true);
    janela.tbBuscarClick();
    ASSERT_EQ(janela.GradeNotas->rowCount(), 4);
    janela.AlternarMarca(0);
    janela.AlternarMarca(1);
    EXPECT_EQ(janela.LabelQtde->text(), QStringLiteral("Qtde Notas : 02"));
    // The totals cover the two marked rows, not the four listed.
    EXPECT_EQ(janela.LabelValor->text(), QStringLiteral("Valor : 200,00"));
    EXPECT_EQ(janela.LabelPeso->text(), QStringLiteral("Peso : 20,00"));
    EXPECT_EQ(janela.LabelVolume->text(), QStringLiteral("Volume : 4,00"));

    // The two ticks exclude each other. A new loading closes the edit for an existing one, and
    // ticking cbApagaCar takes the first tick off and closes the driver too.
    janela.cbNovoCarregamento->click();
    EXPECT_FALSE(janela.EditAplCarregamento->isEnabled());
    janela.cbApagaCar->click();
    EXPECT_FALSE(janela.cbNovoCarregamento->isChecked());
    EXPECT_FALSE(janela.EditAplMotorista->isEnabled());
    janela.cbNovoCarregamento->click();
    janela.EditAplMotorista->setText(QString::number(Motorista));
    janela.EditAplVeiculo->setText(QString::number(Veiculo));
    auto &r = RespondedorDialogos::instancia();
    // Both answers are queued before the apply, in the order the dialogs come: the confirmation,
    // then the message with the new loading's code.
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    janela.bbAplicarClick();
    // This apply creates the only loading of the test, so the highest code is the new one.
    const int novo = Contar(QStringLiteral("select max(carcod) from car"));
    EXPECT_EQ(r.ultimoTexto().trimmed(), kTextoNovoCarregamentoNotas + QString::number(novo));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfcarcod = :0"), novo), 2);
    // After an apply the list is empty and the tick is off, so the same change cannot be repeated
    // by a second press.
    EXPECT_EQ(janela.GradeNotas->rowCount(), 0);
    EXPECT_FALSE(janela.cbNovoCarregamento->isChecked());
}

} // namespace
