#pragma once
// The register window over one data source: the screen state follows the dataset's state,
// and every change of record fires the record event, fills the code panel and refreshes the
// toolbar. A register supplies its data source (CriarDataSource, normally a data module it
// creates with itself as owner) and builds its input rows on Painel; the rows are bound to
// the data source when the window is created.
#include "framework/data/DataSet.h"
#include "framework/crud/FormBaseCRUD.h"

#include <QPointer>
#include <functional>

class TFonteDados;
class TPainelCadastro;
class QVBoxLayout;

class TFormCRUDDataSet : public TFormBaseCRUD {
    Q_OBJECT
public:
    explicit TFormCRUDDataSet(const QString &chaveMenu = QString(), QWidget *pai = nullptr);
    ~TFormCRUDDataSet() override;

    TFonteDados *FonteDados = nullptr;
    TPainelCadastro *Painel = nullptr;   // title, code panel and input rows

    TDataSet *dataSet() const;
    bool ExisteRegistro() const override;

    void FormCreate(QObject *sender) override;
    void FormShow(QObject *sender) override;   // reopens the dataset empty

    void MudouRegistro(TDataSet &ds);
    void MudouEstadoDados(TFonteDados &fonte);

protected:
    std::unique_ptr<TControleCRUD> CriarControle() override;
    virtual TFonteDados *CriarDataSource() = 0;
    QVBoxLayout *layoutCorpo() const { return m_layout; }

private:
    void desligarManipuladores();

    QVBoxLayout *m_layout = nullptr;
    QPointer<TFonteDados> m_fonte;
    TDataSet::Evento m_aposRolarAnterior;
    std::function<void(TFonteDados &)> m_estadoAnterior;
    bool m_ligado = false;
};
