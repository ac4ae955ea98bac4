#pragma once
// What each representative earned in a period, from the invoiced sales (sd.vw_fat, with the
// commission percentages the recalculation wrote) and the titles (sd.vw_cpr): per
// representative the sales and their commission, the customer returns and the commission
// they take back (with the return penalty), the open vouchers ("CRV", not paid, due in the
// period) deducted, and the commission left to pay; under a representative, the invoices
// behind the figures. Company or supervisor 0 means every one. The totals are the sums of the
// rows, so the total line adds up to its columns.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class QTextDocument;
class TParametrosRAV;

struct FiltroComissao {
    QDate inicio, fim;
    int empresa = 0;      // 0: every company
    int supervisor = 0;   // 0: every supervisor
};

struct ResumoComissaoRCA {
    int fat_rca_cod = 0;
    QString fat_rca_fan;   // trade name + " (Cód: " + code + ")"
    Decimal vl_fat, perc_com_fat, vl_com_fat, vl_dc, perc_com_dc, vl_com_dc, fat_penalidade_dc, vl_vale, vl_com_pag;
};

struct TotaisComissao {
    Decimal t_vl_fat, t_perc_com_fat, t_vl_com_fat, t_vl_dc, t_perc_com_dc, t_vl_com_dc, t_vl_vale, t_vl_com_pag;
};

struct DocumentoComissao {
    int fat_rca_cod = 0, fat_nf_cod = 0, fat_nf_num = 0, fat_par_cod = 0, qt_itens = 0, fat_opnf_cod = 0;
    QDate fat_nf_dtemi;
    QString dtemi, fat_par_despadrao, fat_opnf_tipo, natureza;
    Decimal vl, perc_com, vl_com, fat_penalidade_dc;
};

// A typed company or supervisor code: empty is 0 (every one); anything but digits is refused
// (nullopt), so a typed text never widens what is selected.
std::optional<int> CodigoFiltroComissao(const QString &texto);

QList<ResumoComissaoRCA> LerResumoComissao(const FiltroComissao &filtro);
TotaisComissao TotalizarComissao(const QList<ResumoComissaoRCA> &linhas);
QList<DocumentoComissao> LerDocumentosComissao(const FiltroComissao &filtro, int rca);

// The print manager's key of the summary and the page drawn in code that is its default layout.
inline const QString kChaveRelatorioComissao = QStringLiteral("RELATORIO_COMISSAO_VENDEDOR");
inline const QString kPaginaRelatorioComissao = QStringLiteral("RelComissaoVendedor");
// The summary page from the print parameters (P_DTDE, P_DTATE as "dd/MM/yyyy", P_EMP, P_SUP).
std::unique_ptr<QTextDocument> DocumentoRelatorioComissao(const TParametrosRAV &parametros);
void RegistrarRelatorioComissao();
