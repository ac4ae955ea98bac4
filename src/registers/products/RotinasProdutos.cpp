/*
 * Ties the menu keys of the product windows to the classes that implement them, in one function
 * that makes all the registrations. Most entries name the class as a template argument, so its
 * header has to be included above. Two calls in the middle hand over to functions that take no key
 * here.
 */
#include "registers/products/RotinasProdutos.h"

#include "registers/products/admin/FormAdmProduto.h"
#include "registers/products/classification/CadastrosProduto.h"
#include "registers/products/labels/FormImprEtiq.h"
#include "registers/products/labels/FormLayEtiqZebra.h"
#include "registers/products/labels/FrmConfGEtiq.h"
#include "registers/products/records/ListagemProdutos.h"
#include "registers/products/retail/FormProduto.h"
#include "registers/products/retail/FormProdutoAlternativo.h"
#include "registers/products/window/FormCesta.h"
#include "registers/products/window/FormLote.h"
#include "registers/products/window/FormPro.h"
#include "registers/products/fiscal/FormBenef.h"
#include "registers/products/fiscal/FormBenf.h"
#include "registers/products/fiscal/FormCEST.h"
#include "registers/products/fiscal/FormCFOP.h"
#include "registers/products/fiscal/FormCadCst.h"
#include "registers/products/fiscal/FormEstGT.h"
#include "registers/products/fiscal/FormGT.h"
#include "registers/products/fiscal/FormGtEntr.h"
#include "registers/products/fiscal/FormNCM.h"
#include "registers/products/fiscal/FormOpNF.h"
#include "registers/products/fiscal/FormRegTrib.h"
#include "registers/products/fiscal/FormRegrasTributacao.h"
#include "registers/products/fiscal/FormTribBenef.h"
#include "registers/products/fiscal/FormTribEmpTransf.h"
#include "registers/products/fiscal/FormTribEntrada.h"
#include "shell/RegistroRotinas.h"

void RegistrarRotinasProdutos()
{
    RegistrarRotina<TFormCFOP>(QStringLiteral("formcfop"));
    RegistrarRotina<TFormCadCst>(QStringLiteral("formcadcst"));
    RegistrarRotina<TFormCEST>(QStringLiteral("formcest"));
    RegistrarRotina<TFormNCM>(QStringLiteral("formncm"));
    RegistrarRotina<TFormTrib>(QStringLiteral("formtrib"));
    RegistrarRotina<TFormTribPro>(QStringLiteral("formtribpro"));
    // The key is not always the class name in lower case: this one drops the "Emp", so search by
    // key as well as by class.
    RegistrarRotina<TFormTribEmpTransf>(QStringLiteral("formtribtransf"));
    RegistrarRotina<TFormTribBenef>(QStringLiteral("formtribbenef"));
    RegistrarRotina<TFormRegTrib>(QStringLiteral("formregtrib"));
    // This key and the next differ by a single letter and open different classes.
    RegistrarRotina<TFormBenef>(QStringLiteral("formbenef"));
    RegistrarRotina<TFormBenf>(QStringLiteral("formbenf"));
    RegistrarRotina<TFormGT>(QStringLiteral("formgt"));
    RegistrarRotina<TFormOpNF>(QStringLiteral("formopnf"));
    RegistrarCadastrosProduto();
    RegistrarRelatorioRelPro();
    // Not to be confused with "formproduto" further down, which opens TFormProduto.
    RegistrarRotina<TFormPro>(QStringLiteral("formpro"));
    RegistrarRotina<TFormLote>(QStringLiteral("formlote"));
    RegistrarRotina<TFormCesta>(QStringLiteral("formcesta"));
    // Shorter than its class name, as is "formtribentr" at the end. Renaming a class must leave
    // these strings as they are, because the key is what a routine is found by.
    RegistrarRotina<TFormAdmProduto>(QStringLiteral("formadmpro"));
    RegistrarRotina<TFormEstGT>(QStringLiteral("formestgt"));
    RegistrarRotina<TFormImprEtiq>(QStringLiteral("formimpretiq"));
    RegistrarRotina<TFormLayEtiqZebra>(QStringLiteral("formlayetiqzebra"));
    RegistrarRotina<TFrmConfGEtiq>(QStringLiteral("frmconfgetiq"));
    RegistrarRotina<TFormProduto>(QStringLiteral("formproduto"));
    // The UVE and FPE variants have classes and keys of their own, separate from TFormProduto.
    RegistrarRotina<TFormProdutoUVE>(QStringLiteral("formprodutouve"));
    RegistrarRotina<TFormProdutoFPE>(QStringLiteral("formprodutofpe"));
    RegistrarRotina<TFormGtEntr>(QStringLiteral("formgtentr"));
    RegistrarRotina<TFormTribEntrada>(QStringLiteral("formtribentr"));
}
