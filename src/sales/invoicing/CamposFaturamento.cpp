/*
 * Builds the billing group box, wires its four code edits to database lookups and hands the typed
 * values over as one record. A lookup fills the read-only description beside its code, and a new
 * vehicle description in turn brings in that vehicle's driver. After construction, PrepararDatas
 * and PrepararTipoFrete set starting values, and Dados reads whatever the edits hold at the time
 * of the call. Qt parents own the widgets, so nothing here deletes them.
 */
#include "sales/invoicing/CamposFaturamento.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>
#include <QToolButton>

namespace {

// A description edit is filled by code alone: it is read-only and takes no focus, so Tab passes it
// by. Code edits are capped at 80 pixels, which leaves the room to the description.
QLineEdit *editCampoFaturamento(const QString &nome, QWidget *pai, bool descricao)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(descricao);
    e->setFocusPolicy(descricao ? Qt::NoFocus : Qt::StrongFocus);
    if (!descricao) e->setMaximumWidth(80);
    return e;
}

QToolButton *botaoCampoFaturamento(const QString &nome, QWidget *pai)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(QStringLiteral("..."));
    return b;
}

// Zero stands for no code, so blank, non-numeric, negative and too large texts all read the same:
// " 12 " gives 12, while "-3", "12a" and "99999999999" give 0.
int codigoDigitado(const QLineEdit *e)
{
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok && v > 0 ? v : 0;
}

} // namespace

// Grupo and this object are both children of pai and go away with it. The object names set here
// are the keys Controle searches by, so renaming one breaks that search.
TCamposFaturamento::TCamposFaturamento(QWidget *pai, bool apenasAtivos) : QObject(pai), m_soMotoristaVazio(apenasAtivos)
{
    Grupo = new QGroupBox(QStringLiteral("Dados do Faturamento"), pai);
    Grupo->setObjectName(QStringLiteral("GroupDadosFaturamento"));
    auto *g = new QGridLayout(Grupo);
    EditT = editCampoFaturamento(QStringLiteral("EditT"), Grupo, false);
    EditTDes = editCampoFaturamento(QStringLiteral("EditTDes"), Grupo, true);
    EditM = editCampoFaturamento(QStringLiteral("EditM"), Grupo, false);
    EditMDes = editCampoFaturamento(QStringLiteral("EditMDes"), Grupo, true);
    EditV = editCampoFaturamento(QStringLiteral("EditV"), Grupo, false);
    EditVDes = editCampoFaturamento(QStringLiteral("EditVDes"), Grupo, true);
    EditBol = editCampoFaturamento(QStringLiteral("EditBol"), Grupo, false);
    EditBolDes = editCampoFaturamento(QStringLiteral("EditBolDes"), Grupo, true);
    BotaoT = botaoCampoFaturamento(QStringLiteral("BotaoT"), Grupo);
    BotaoM = botaoCampoFaturamento(QStringLiteral("BotaoM"), Grupo);
    BotaoV = botaoCampoFaturamento(QStringLiteral("BotaoV"), Grupo);
    BotaoBol = botaoCampoFaturamento(QStringLiteral("BotaoBol"), Grupo);
    const struct {
        const char *rotulo;
        QLineEdit *codigo, *descricao;
        QToolButton *botao;
    } linhas[] = {{"Transportadora", EditT, EditTDes, BotaoT}, {"Motorista", EditM, EditMDes, BotaoM},
                  {"Veículo", EditV, EditVDes, BotaoV},        {"Boleto", EditBol, EditBolDes, BotaoBol}};
    // linha runs on after the loop: the four lookup rows take 0 to 3, the two dates row 4 and the
    // departure time row 5. A new entry in linhas shifts the rest down by itself.
    int linha = 0;
    for (const auto &l : linhas) {
        g->addWidget(new QLabel(QString::fromUtf8(l.rotulo), Grupo), linha, 0);
        g->addWidget(l.codigo, linha, 1);
        g->addWidget(l.botao, linha, 2);
        g->addWidget(l.descricao, linha, 3, 1, 3);
        ++linha;
    }
    DEmi = new QDateEdit(Grupo);
    DEmi->setObjectName(QStringLiteral("DEmi"));
    DSaida = new QDateEdit(Grupo);
    DSaida->setObjectName(QStringLiteral("DSaida"));
    for (QDateEdit *d : {DEmi, DSaida}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    HSaida = new QTimeEdit(Grupo);
    HSaida->setObjectName(QStringLiteral("HSaida"));
    HSaida->setDisplayFormat(QStringLiteral("HH:mm"));
    RGTipoDeFrete = new QComboBox(Grupo);
    RGTipoDeFrete->setObjectName(QStringLiteral("RGTipoDeFrete"));
    RGTipoDeFrete->addItems({QStringLiteral("CIF"), QStringLiteral("FOB")});
    RGTipoDeFrete->setVisible(false);
    g->addWidget(new QLabel(QStringLiteral("Data de Emissão"), Grupo), linha, 0);
    g->addWidget(DEmi, linha, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Data de Saída"), Grupo), linha, 3);
    g->addWidget(DSaida, linha, 4);
    ++linha;
    g->addWidget(new QLabel(QStringLiteral("Hora de Saída"), Grupo), linha, 0);
    g->addWidget(HSaida, linha, 1, 1, 2);
    g->addWidget(RGTipoDeFrete, linha, 3);

    // Added to both carrier queries, so a code typed by hand meets the same filter as the list.
    const QString ativoForn = apenasAtivos ? QStringLiteral(" and parsit = 'A' ") : QString();
    VincularLookupCodigo(EditT, BotaoT,
                         QStringLiteral("select pardes from forn join par on forparcod = :0 and fortforcod='TR' and forparcod=parcod") + ativoForn,
                         QStringLiteral("select forparcod as cod,cast(pardes as varchar(254)) as Razao from forn join par on pardes like :0 "
                                        "and fortforcod='TR' and forparcod=parcod") + ativoForn + QStringLiteral(" order by pardes"),
                         {EditTDes});
    // Drivers must be active in both windows, whatever apenasAtivos says.
    VincularLookupCodigo(EditM, BotaoM,
                         QStringLiteral("select pardes from mot join par on motparcod = :0 and motparcod=parcod and parsit = 'A' "),
                         QStringLiteral("select motparcod as cod,cast(pardes as varchar(254)) as Razao from mot join par on pardes like :0 "
                                        "and motparcod=parcod and parsit = 'A' order by pardes"),
                         {EditMDes});
    // The active-only list also shows the plate and the capacity; the code stays the first column
    // and the description the second in both variants.
    if (apenasAtivos)
        VincularLookupCodigo(EditV, BotaoV, QStringLiteral("Select veides from vei where veicod = :0 and veiativo = 'A' "),
                             QStringLiteral("Select veicod,veides,veiplaca,vei_capacidade from vei where veides like :0 and veiativo = 'A' order by veides"),
                             {EditVDes});
    else
        VincularLookupCodigo(EditV, BotaoV, QStringLiteral("Select veides from vei where veicod = :0"),
                             QStringLiteral("Select veicod,veides from vei where veides like :0 order by veides"), {EditVDes});
    // bank slips with a bank-slip configuration of the company: the company is bound
    TCriadorLookup *boleto = VincularLookupCodigo(
        EditBol, BotaoBol,
        QStringLiteral("Select tcdes from tc where tccod = :0 and tctdoc='BO' and (select tbebolcod from tbe where tbetccod = tccod "
                       "and tbeempparcod = :1 limit 1) > 0 and (tccom = 'S')"),
        QStringLiteral("Select tccod, tcdes from tc where tcdes like :0 and tctdoc='BO' and (select tbebolcod from tbe where tbetccod = tccod "
                       "and tbeempparcod = :1 limit 1) > 0 and (tccom = 'S') order by tcdes"),
        {EditBolDes});
    // Supplies :1 in both queries, after the :0 of the edit. A slip type without a configuration
    // row for this company makes the subquery null, null > 0 does not hold, and the type is not
    // offered.
    boleto->ParametrosAdicionais = {EmpresaAtual};
    // Listens to the description, not to the code, so the driver is looked up once the vehicle's
    // description is there.
    connect(EditVDes, &QLineEdit::textChanged, this, [this] { veiculoEscolhido(); });
}

void TCamposFaturamento::veiculoEscolhido()
{
    const int veiculo = codigoDigitado(EditV);
    // Clearing the description also fires the signal; without this test it would go on to the
    // driver query.
    if (veiculo <= 0 || EditVDes->text().isEmpty()) return;
    // Blanks alone count as no driver typed, so they are overwritten.
    if (m_soMotoristaVazio && !EditM->text().trimmed().isEmpty()) return;
    const int motorista = ValorInteiro(SelecionarValor(QStringLiteral("select veimotcod from vei where veicod =:0"), veiculo));
    // A vehicle without a linked driver leaves the driver edits as they were.
    if (motorista <= 0) return;
    EditM->setText(QString::number(motorista));
    EditMDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), motorista)));
}

void TCamposFaturamento::PrepararDatas()
{
    // Read once, so both dates and the time belong to the same instant; separate reads around
    // midnight could pair one day with the other day's time.
    const QDateTime agora = DataHoraServidor();
    DEmi->setDate(agora.date());
    DSaida->setDate(agora.date());
    HSaida->setTime(agora.time());
}

void TCamposFaturamento::PrepararTipoFrete(int empresa)
{
    auto q = AbrirConsulta(QStringLiteral("select conf_tipo_frete_padrao, conf_perm_alt_tipo_frete from conf where confempparcod = :0"), empresa);
    // A company without a settings row keeps the current choice and its enabled state.
    if (q->vazia()) return;
    // The indexes follow the order of addItems: a stored 1 selects FOB, and every other number, 0
    // or 2 alike, falls back to CIF.
    RGTipoDeFrete->setCurrentIndex(q->inteiro(QStringLiteral("conf_tipo_frete_padrao")) == 1 ? 1 : 0);
    RGTipoDeFrete->setEnabled(q->texto(QStringLiteral("conf_perm_alt_tipo_frete")) == QLatin1String("S"));
}

// Looks only at the code edits, not at the descriptions, so it does not check that a code exists.
TDadosFaturamento TCamposFaturamento::Dados() const
{
    TDadosFaturamento d;
    d.transportadora = codigoDigitado(EditT);
    d.motorista = codigoDigitado(EditM);
    d.veiculo = codigoDigitado(EditV);
    d.tipoCobrancaBoleto = codigoDigitado(EditBol);
    d.emissao = DEmi->date();
    d.saida = DSaida->date();
    d.horaSaida = HSaida->time();
    return d;
}

// Switches the lookups only: the dates, the time and the freight choice keep their state, and the
// descriptions stay read-only either way.
void TCamposFaturamento::Habilitar(bool ativo)
{
    for (QLineEdit *e : {EditT, EditM, EditV, EditBol}) e->setReadOnly(!ativo);
    for (QToolButton *b : {BotaoT, BotaoM, BotaoV, BotaoBol}) b->setEnabled(ativo);
}

QWidget *TCamposFaturamento::Controle(const QString &nome) const { return Grupo->findChild<QWidget *>(nome); }
