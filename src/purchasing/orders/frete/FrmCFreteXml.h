#pragma once
// "Importar Conhecimento de Frete" (frmcfretexml): a carrier's sheet of freight bills (.xlsx or
// semicolon .csv) imported as received bills of the logged company, series "U", model "08".
// The work is TImportacaoCFrete's.
#include "framework/forms/FormBase.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class QToolButton;

class TFrmCFreteXml;
inline TFrmCFreteXml *FrmCFreteXml = nullptr;

class TFrmCFreteXml : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmCFreteXml(QWidget *pai = nullptr);
    ~TFrmCFreteXml() override;

    static constexpr int TopicoAjuda = 38;
    int topicoAjudaJanela() const override { return TopicoAjuda; }

    QLineEdit *EditArquivo, *EditFornecedor, *EditFornecedorDes, *EditSerie, *EditSubSerie, *EditModelo;
    QPushButton *BtnArquivo, *BtnFornecedor;
    QDateEdit *DataLancamento;
    QToolButton *tbGravar, *tbAjuda, *tbSair;

    // "&Importar": the number of bills written (0 when refused or not confirmed)
    int Importar();
};
