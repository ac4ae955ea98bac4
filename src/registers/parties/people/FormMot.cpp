/*
 * Declares the driver register as data and puts the driver list beside it on a second tab.
 * DefinicaoMotorista goes to the TFormPapel constructor, which builds the fields from it. The list
 * page is created by a member initialiser, so it exists after the base constructor and before the
 * body here, which moves both widgets into the tabs. Control names and column aliases written in
 * the declaration are looked up again by the constructor and the search, so they must change
 * together.
 */
#include "registers/parties/people/FormMot.h"

#include "framework/db/AcessoServidor.h"
#include "framework/input/CompCtrl.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/output/FonteDataSet.h"
#include "framework/output/FormExportaArq.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/session/Sessao.h"
#include "framework/crud/TratamentoGravacao.h"
#include "registers/parties/party/ImpressaoRelacao.h"
#include "registers/parties/people/RelacaoMotoristas.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <QCheckBox>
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

TDefinicaoPapel DefinicaoMotorista()
{
    TDefinicaoPapel d;
    d.papel = {QStringLiteral("mot"), QStringLiteral("motparcod"), QStringLiteral("o Motorista"), TRegraDocumento::CPFouCNPJ, true};
    d.chaveMenu = QStringLiteral("formmot");
    d.nomeJanela = QStringLiteral("FormMot");
    d.legenda = QStringLiteral("Manutenção de Motoristas");
    d.titulo = QStringLiteral("MANUTENÇÃO DE MOTORISTAS [v26.08.25.01]");
    d.obrigatorios = {QStringLiteral("parcnpjcpf")};
    d.campoCategoria = QStringLiteral("motcrcod");
    // The rows appear on the panel in this order. The size is read for Texto fields alone, which
    // is why the dates and the check box carry 0.
    d.camposPapel = {
        {QStringLiteral("motcnhcat"), QStringLiteral("Categoria CNH"), QStringLiteral("DBEditCNHCat"), 2, TTipoCampoPapel::Texto},
        {QStringLiteral("motcnhreg"), QStringLiteral("Registro CNH"), QStringLiteral("DBEditCNHReg"), 30, TTipoCampoPapel::Texto},
        {QStringLiteral("motcnhemissao"), QStringLiteral("CNH Emissão"), QStringLiteral("DBEditCNHEmissao"), 0, TTipoCampoPapel::Data},
        {QStringLiteral("motcnhvalidade"), QStringLiteral("CNH Validade"), QStringLiteral("DBEditCNHValidade"), 0, TTipoCampoPapel::Data},
        {QStringLiteral("motbloqauto"), QStringLiteral("Bloqueio Automático"), QStringLiteral("DBCheckBloqAuto"), 0, TTipoCampoPapel::Marcacao},
    };
    // One invoice is enough to refuse the delete, hence the limit 1. The query tests no status, so
    // an invoice in any state holds the driver.
    d.recusas = {{QStringLiteral("select nfmotparcod from nf where nfmotparcod = :0 limit 1"),
                  QStringLiteral("Exclusão Rejeitada. Motorista está sendo usado em Notas Fiscais!")}};
    // The alias Status is the column name tbBuscarClick uses to choose the rows to paint.
    d.sqlBusca = QStringLiteral("select motparcod,pardes as Descrição,parcnpjcpf as CPF, cast(parsit as varchar(1)) as Status from mot,par "
                                "where (motparcod=parcod) and (pardes like :0) order by pardes");
    d.tituloListagem = QStringLiteral("Motoristas");
    d.sqlListagem = QStringLiteral("select motparcod,pardes as Descrição from mot,par where motparcod=parcod order by pardes");
    return d;
}

TDefinicaoPaginaRelacao DefinicaoRelacaoMotoristas()
{
    return {QStringLiteral("Relação de Motoristas"),
            QStringLiteral("Relacao_de_Motoristas"),
            [](int situacao, int categoria) {
                // The page passes the plain combo index, so TSituacaoMotoristas has to number its
                // values in the order of the combo: "Inativo" arrives as 2, and a blank category
                // arrives as 0.
                return ConsultaRelacaoMotoristas({static_cast<TSituacaoMotoristas>(situacao), categoria});
            },
            {{QStringLiteral("motparcod"), QStringLiteral("Código")},
             {QStringLiteral("pardes"), QStringLiteral("Nome")},
             {QStringLiteral("parcnpjcpf"), QStringLiteral("CPF")},
             {QStringLiteral("parcel"), QStringLiteral("Celular")},
             {QStringLiteral("motcrcod"), QStringLiteral("Cat.")},
             {QStringLiteral("crdes"), QStringLiteral("Categoria")},
             {QStringLiteral("motcnhcat"), QStringLiteral("CNH")}}};
}

TFormMot::TFormMot(QWidget *pai) : TFormPapel(DefinicaoMotorista(), pai)
{
    // The base constructor has already built this control. A name missing from the declaration
    // would give nullptr, which HabilitarEdicao tolerates.
    DBCheckBloqAuto = qobject_cast<QCheckBox *>(controlePapel(QStringLiteral("DBCheckBloqAuto")));

    // the register and the list side by side in two pages
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // Painel leaves the body layout before the tab becomes its parent; it stays the same object,
    // so its fields and bindings are kept.
    layoutCorpo()->removeWidget(Painel);
    PageControl->addTab(Painel, QStringLiteral("Cadastro"));
    layoutCorpo()->addWidget(PageControl, 1);

    // The page was created without a parent. addTab gives it one, and from then on Qt deletes it
    // together with the tabs.
    PageControl->addTab(PaginaRelacao, QStringLiteral("Relação"));
}

void TFormMot::HabilitarEdicao(bool editando)
{
    // The base enables every check box of the role, this one included, so it must run first and
    // the narrower rule after it.
    TFormPapel::HabilitarEdicao(editando);
    // only a user who may release drivers with pending settlements changes the block
    if (DBCheckBloqAuto) DBCheckBloqAuto->setEnabled(editando && ModeloPrivAcaoUsuario::DesbloquearMotEfetPendente());
}

void TFormMot::tbBuscarClick()
{
    ExecutarGravacao([this] {
        PesquisarReabrirDestacando(Definicao().sqlBusca, FonteDados, QStringLiteral("Status"), {QStringLiteral("I")}, {QColor(Qt::red)},
                                   DM->QPar.localizarCampo(QStringLiteral("pardes")));
    });
}

