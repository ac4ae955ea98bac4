#pragma once
// "Manutenção de Comissões de Frota": the value per fleet category of one region. "Buscar"
// chooses the region; "Alterar" opens the edit panel, where a category and its values are
// typed and Enter in "Valor" puts the row into the grid (a category already in the region
// changes its row; choosing it from the list offers to change or delete it); "Gravar" writes
// every added, changed and deleted row of the region at once. Closing while altering asks
// whether to save.
#include "framework/crud/FormBaseCRUD.h"
#include "framework/forms/InstanciaJanela.h"
#include "logistics/fleet/DMComissViagem.h"

class QLabel;
class QLineEdit;
class QTableView;
class QToolBar;
class QToolButton;
class TCriadorLookup;
class TPainelCadastro;
class TPainelGRID;

class TFormComissViagem;
inline TFormComissViagem *FormComissViagem = nullptr;

class TFormComissViagem : public TFormBaseCRUD {
    Q_OBJECT
public:
    explicit TFormComissViagem(QWidget *pai = nullptr);

    TDMComissViagem *DM = nullptr;
    QToolBar *ToolBar1 = nullptr;
    TPainelCadastro *Painel = nullptr;       // title and code panel
    QLineEdit *EditRegCod = nullptr;         // hidden: the chosen region
    QLineEdit *EditRegDes = nullptr;
    QLineEdit *EditCategFrotaCod = nullptr;
    QToolButton *bbCategFrota = nullptr;
    QLineEdit *EditCategFrotaDes = nullptr;
    QLineEdit *EditRegPainel = nullptr;      // hidden: the region kept between rows
    QLineEdit *EditVlFixo = nullptr;
    QLineEdit *EditValor = nullptr;
    QList<QLabel *> RotulosPainel;
    QTableView *GridComissViag = nullptr;
    TPainelGRID *PainelGRID = nullptr;
    TCriadorLookup *LookupCategoria = nullptr;

    // Opens the region (its rows in the grid) and consults it.
    void AbrirRegiao(int regiao, const QString &descricao);

    void tbAlterarClick();
    void tbGravarClick();
    void tbBuscarClick();

    bool ExisteRegistro() const override { return DM && DM->Regiao() > 0; }
    bool gravar();   // false when refused or failed (the message shown)
    void descartar();

protected:
    std::unique_ptr<TControleCRUD> CriarControle() override;
    void AoMudarEstado(TEstadoTela estado) override;
    void FormCreate(QObject *sender) override;

private:
    TInstanciaJanela<TFormComissViagem> m_instancia{FormComissViagem, this};
};
