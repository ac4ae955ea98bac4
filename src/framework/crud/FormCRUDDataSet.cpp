#include "framework/crud/FormCRUDDataSet.h"

#include "framework/crud/ControleCRUD.h"
#include "framework/input/ControlesForm.h"
#include "framework/data/FonteDados.h"
#include "framework/crud/PainelCadastro.h"

#include <QVBoxLayout>

TFormCRUDDataSet::TFormCRUDDataSet(const QString &chaveMenu, QWidget *pai) : TFormBaseCRUD(chaveMenu, pai)
{
    m_layout = new QVBoxLayout(corpo());
    m_layout->setContentsMargins(0, 0, 0, 0);
    Painel = new TPainelCadastro(corpo());
    m_layout->addWidget(Painel, 1);
}

TFormCRUDDataSet::~TFormCRUDDataSet() { desligarManipuladores(); }

void TFormCRUDDataSet::desligarManipuladores()
{
    // the data module may outlive the window's own part: give its handlers back
    if (!m_ligado || !m_fonte) return;
    m_ligado = false;
    m_fonte->aoMudarEstado = m_estadoAnterior;
    if (TDataSet *ds = m_fonte->dataSet()) ds->aposRolar = m_aposRolarAnterior;
}

TDataSet *TFormCRUDDataSet::dataSet() const { return m_fonte ? m_fonte->dataSet() : nullptr; }

bool TFormCRUDDataSet::ExisteRegistro() const { return controle() && controle()->PossuiRegistro(); }

std::unique_ptr<TControleCRUD> TFormCRUDDataSet::CriarControle()
{
    FonteDados = CriarDataSource();
    m_fonte = FonteDados;
    return std::make_unique<TControleCRUD>(FonteDados);
}

void TFormCRUDDataSet::FormCreate(QObject *sender)
{
    TFormBaseCRUD::FormCreate(sender);
    Painel->definirFonte(FonteDados);
    controle()->Abrir();
    if (TDataSet *ds = dataSet()) {
        m_aposRolarAnterior = ds->aposRolar;
        ds->aposRolar = [this](TDataSet &d) { MudouRegistro(d); };
        m_estadoAnterior = FonteDados->aoMudarEstado;
        FonteDados->aoMudarEstado = [this](TFonteDados &f) { MudouEstadoDados(f); };
        m_ligado = true;
    }
    EntrarConsulta();
}

void TFormCRUDDataSet::FormShow(QObject *sender)
{
    TFormBaseCRUD::FormShow(sender);
    if (controle()) controle()->Abrir();
}

void TFormCRUDDataSet::MudouRegistro(TDataSet &ds)
{
    if (m_aposRolarAnterior) m_aposRolarAnterior(ds);
    if (EstadoCRUD1->aoMudarDeRegistro) EstadoCRUD1->aoMudarDeRegistro(ds);
    MostrarCodigoPainel(this, ds.campo(0));
    if (FonteDados) MudouEstadoDados(*FonteDados);
}

void TFormCRUDDataSet::MudouEstadoDados(TFonteDados &fonte)
{
    if (m_estadoAnterior) m_estadoAnterior(fonte);
    switch (fonte.estado()) {
    case EstadoDataSet::Insercao: EntrarInclusao(); break;
    case EstadoDataSet::Edicao: EntrarAlteracao(); break;
    case EstadoDataSet::Consulta: EntrarConsulta(); break;
    default: break;
    }
}
