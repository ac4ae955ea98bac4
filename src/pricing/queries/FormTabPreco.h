#pragma once
// "Tabela de Preços": the report server's price table of one book (kx_tabpreco_paisagem) for
// a channel, limited to suppliers and to a department, section, category and subcategory
// (one code each, or several: "VÁRIOS" with the comma list), grouped as chosen.
#include "framework/output/FormBaseJasper.h"
#include "pricing/queries/ConsultasPreco.h"
#include "pricing/queries/GradePreco.h"

class QCheckBox;
class QRadioButton;

// The condition the report expects when products without free stock are left out.
inline const char *const kCondicaoSemEstoque = " and ((estqtde-estqtderes-estqtdebloq-estqtdepend-estqtdediverg)>0) ";

class TFormTabPreco : public TFormBaseJasper {
    Q_OBJECT
public:
    explicit TFormTabPreco(QWidget *pai = nullptr);

    TLinhaCodigoPreco EditForn, EditDeppCod, EditSecpCod, EditCatCod, EditSCatCod, EditLP;
    QRadioButton *RgCanal[3] = {};
    QRadioButton *RgGrupo[3] = {};   // "Sem Agrupamento", "Fornecedor", "Departamento"
    QCheckBox *cbContribuinte = nullptr, *cbSemEstoque = nullptr;

protected:
    QString NomeRelatorio() const override { return QStringLiteral("kx_tabpreco_paisagem"); }
    // Raises "Selecione o livro de preço" without a book (nothing is asked of the server).
    void AdicionarParametros(TRelatorioJasper &r) const override;
};
