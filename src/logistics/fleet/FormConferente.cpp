/*
 * Builds the checker registration window on the shared party-role classes. DefinicaoConferente
 * supplies the tables, captions and SQL, and both the data module and the form pass it to their
 * bases, so one change reaches both. The data module keeps the role row in QPapel and the party
 * row in QPar, and adds a country default and check to the latter. The form adds the country field
 * with its lookup, then moves the registration panel into a tab beside the list page.
 */
#include "logistics/fleet/FormConferente.h"

#include "framework/crud/PainelCadastro.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/Descricoes.h"
#include "framework/search/EscolhaSimples.h"
#include "logistics/fleet/RelacaoConferentes.h"
#include "registers/parties/party/CodigoCadastrado.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Used twice: by the lookup when a code is typed, and by CarregarDescricoes when a record is
// shown. Its single column fills the single widget EditPaisDes.
const QString kDescricaoPais = QStringLiteral("select paisdes from pais where paiscod = :0");
const QString kListaPais = QStringLiteral("select paiscod, paisdes from pais where paisdes like :0 order by paisdes");
constexpr int kBrasil = 1058;
} // namespace

TDefinicaoPapel DefinicaoConferente()
{
    TDefinicaoPapel d;
    d.papel = {QStringLiteral("conferente"), QStringLiteral("conferenteparcod"), QStringLiteral("o Conferente"), TRegraDocumento::CPFouCNPJ, true};
    d.chaveMenu = QStringLiteral("formconferente");
    d.nomeJanela = QStringLiteral("FormConferente");
    d.legenda = QStringLiteral("Conferência");
    d.titulo = QStringLiteral("CONFERÊNCIA [v15.11.19.01]");
    d.obrigatorios = {QStringLiteral("parcnpjcpf"), QStringLiteral("parpaiscod")};
    d.campoCategoria = QStringLiteral("conferentecrcod");
    // The join limits the search to parties that have a conferente row. The first column is the
    // party code, and :0 receives the name pattern.
    d.sqlBusca = QStringLiteral("select conferenteparcod, pardes as \"Descrição\", parcnpjcpf as \"CPF\" from conferente "
                                "join par on parcod = conferenteparcod where pardes like :0 order by pardes");
    d.tituloListagem = QStringLiteral("Conferentes");
    d.sqlListagem = QStringLiteral("select parcod, pardes as \"Descrição\" from conferente join par on parcod = conferenteparcod order by pardes");
    return d;
}

TDMConferente::TDMConferente(QObject *dono) : TDMPapel(dono, DefinicaoConferente())
{
    // The category is a field of the role row and the country one of the party row. The country is
    // made mandatory by the list in DefinicaoConferente, not here.
    QPapel.definirCampo(QStringLiteral("conferentecrcod")).definirRotulo(QStringLiteral("Categoria")).definirObrigatorio(true);
    QPar.definirCampo(QStringLiteral("parpaiscod")).definirRotulo(QStringLiteral("País"));
}

void TDMConferente::NovoParceiro(TDataSet &par)
{
    // The base prepares the new row first, so the country default is written last and stands.
    TDMPapel::NovoParceiro(par);
    par.campo(QStringLiteral("parpaiscod")).definirValor(kBrasil);
}

void TDMConferente::ValidarParceiro(TDataSet &par, bool inclusao)
{
    TDMPapel::ValidarParceiro(par, inclusao);
    ExigirCodigoCadastrado(par.campo(QStringLiteral("parpaiscod")), QStringLiteral("select paiscod from pais where paiscod = :0"));
}

TDefinicaoPaginaRelacao DefinicaoRelacaoConferentes()
{
    // The page hands the situation over as a plain int that is cast unchecked to
    // TSituacaoConferentes, so the page's numbering and the enum must stay in step.
    return {QStringLiteral("Relação de Conferentes"),
            QStringLiteral("Relacao_de_conferentes "),
            [](int situacao, int categoria) { return ConsultaRelacaoConferentes({static_cast<TSituacaoConferentes>(situacao), categoria}); },
            {{QStringLiteral("parcod"), QStringLiteral("Código")},
             {QStringLiteral("pardes"), QStringLiteral("Nome")},
             {QStringLiteral("parcnpjcpf"), QStringLiteral("CPF")},
             {QStringLiteral("parcel"), QStringLiteral("Celular")},
             {QStringLiteral("crcod"), QStringLiteral("Cat.")},
             {QStringLiteral("crdes"), QStringLiteral("Categoria")}}};
}

TFormConferente::TFormConferente(QWidget *pai) : TFormPapel(DefinicaoConferente(), pai)
{
    // The button and the description box are created first because adicionarCampo takes them as
    // companions of the code field.
    bbPais = Painel->criarBotaoLista(QStringLiteral("bbPais"), QStringLiteral("Listagem de Países"));
    EditPaisDes = Painel->criarDescricao(QStringLiteral("EditPaisDes"));
    DBEditParPaisCod = Painel->adicionarCampo(QStringLiteral("DBEditParPaisCod"), QStringLiteral("País"), QStringLiteral("parpaiscod"), 9,
                                              {bbPais, EditPaisDes});
    TCompCtrl::Create(DBEditParPaisCod)->SomenteNumeros();
    VincularLookupCodigo(DBEditParPaisCod, bbPais, kDescricaoPais, kListaPais, {EditPaisDes});
    if (DBEditParEmail) {
        // Lower-cases the address while it is typed. textEdited is not emitted by setText, so the
        // handler does not call itself. setText moves the cursor to the end, hence the restore: a
        // B typed inside "ac" gives "aBc" with the cursor at 2, and it stays at 2 in "abc".
        connect(DBEditParEmail, &QLineEdit::textEdited, DBEditParEmail, [e = DBEditParEmail](const QString &t) {
            if (t == t.toLower()) return;
            const int pos = e->cursorPosition();
            e->setText(t.toLower());
            e->setCursorPosition(pos);
        });
    }

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // The panel leaves the body layout before the tab widget adopts it; otherwise the layout would
    // go on managing a widget that lives in a tab.
    layoutCorpo()->removeWidget(Painel);
    PageControl->addTab(Painel, QStringLiteral("Conferente"));
    layoutCorpo()->addWidget(PageControl, 1);

    // PaginaRelacao is created without a parent by its member initializer; adding it as a tab
    // gives it one, which then destroys it.
    PageControl->addTab(PaginaRelacao, QStringLiteral("Relação"));
}

TDataModuleParceiro *TFormConferente::CriarModulo()
{
    auto *dm = new TDMConferente(this);
    DM = dm;
    return dm;
}

void TFormConferente::CarregarDescricoes()
{
    TFormPapel::CarregarDescricoes();
    // With no open record an empty QVariant is passed on. The call below needs its leading ::
    // because this method hides the free function of the same name.
    const QVariant pais = DM && DM->QPar.ativo() && !DM->QPar.vazio() ? DM->QPar.campo(QStringLiteral("parpaiscod")).valor() : QVariant();
    ::CarregarDescricoes(kDescricaoPais, pais, {EditPaisDes});
}

void TFormConferente::HabilitarEdicao(bool editando)
{
    TFormPapel::HabilitarEdicao(editando);
    // This button is created by this class, so its state is switched here along with the base's.
    bbPais->setEnabled(editando);
}

